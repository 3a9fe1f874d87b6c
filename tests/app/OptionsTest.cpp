/*
 * Checks command-line parsing through a small helper that turns a list of strings into the argc
 * and argv that Options::Parse expects. One test passes a full set of valid options and reads the
 * fields back; the other passes short invalid lists and expects no result and a one-line error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
  // Parse is given a program name in argv[0], as main would be, so the options under test start at
  // index 1.
  args.insert(args.begin(), "tezro");
  std::vector<char*> argv;
  // The pointers refer to the strings inside `args`, so the vector must not grow or be changed
  // between here and the call.
  for (auto& a : args) argv.push_back(a.data());
  return Options::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, ReadsEveryOptionItKnows) {
  std::string error;
  auto o = parse({"--headless", "--frames", "3", "--seconds", "1.5", "--screenshot", "a.png", "--screenshot-dir", "shots",
                  "--data-dir", "d", "--log", "l", "--connection", "Local", "--base-url", "https://h:3011/",
                  "--socket-url", "wss://h:1/x", "--ca-file", "ca.pem", "--reachability", "offline", "--input", "in.txt",
                  "--seed", "7"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 3);
  EXPECT_DOUBLE_EQ(o->seconds, 1.5);
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->screenshotDir, "shots");
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->connection, "Local");
  EXPECT_EQ(o->baseUrl, "https://h:3011/");
  EXPECT_EQ(o->reachability, "offline");
  EXPECT_EQ(o->inputFile, "in.txt");
  EXPECT_EQ(o->seed, 7u);
}

TEST(Options, RefusesWhatItCannotUse) {
  // The cases cover an unknown option, a missing value, numbers that are negative or have trailing
  // letters, words outside the accepted set, a base URL without its closing slash and an empty log
  // path.
  const std::vector<std::vector<std::string>> bad = {
      {"--nope"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "2x"}, {"--seconds", "soon"},
      {"--connection", "Prod"}, {"--base-url", "https://h:3011"}, {"--reachability", "maybe"}, {"--log", ""},
      {"--seed", "-3"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
