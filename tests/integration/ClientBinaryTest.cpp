// The client binary as a person or a script starts it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

namespace {

// Puts the binary's path in front of `args`, has the child's error output kept in `errFile` and
// returns what `Wait` gives. The wait of 30 seconds is far below the 300 the scripted runs allow
// themselves, so a run that missed its quit could not reach its own ceiling in that time.
int runClient(std::vector<std::string> args, const std::string& errFile) {
  args.insert(args.begin(), TEZRO_CLIENT_BIN);
  return ChildProcess({args, errFile}).Wait(std::chrono::seconds(30));
}

TEST(ClientBinary, HeadlessFramesEndCleanlyWithAScreenshotThatIsNotBlank) {
  ScratchDir dir;
  std::string png = dir.file("out.png");
  ASSERT_EQ(runClient({"--headless", "--frames", "3", "--screenshot", png, "--data-dir", dir.path(),
                       "--reachability", "offline"},
                      dir.file("err.txt")),
            0);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // One known format of four bytes a pixel, whatever the PNG holds, so that a pixel can be read as
  // one Uint32 below.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::set<Uint32> colours;
  auto* pixels = static_cast<const Uint32*>(image->pixels);
  // Every fourth pixel of every fourth row is enough. The pitch is in bytes and may include
  // padding, so the row step comes from it and not from the width: with a pitch of 5120, row 4
  // starts at index 4 * 1280 = 5120.
  for (int y = 0; y < image->h; y += 4)
    for (int x = 0; x < image->w; x += 4) colours.insert(pixels[y * (image->pitch / 4) + x]);
  SDL_FreeSurface(image);
  EXPECT_GT(colours.size(), 8u) << "the first frame is one flat colour";
}

// A script's quit ends the run well before its ceiling, with the screenshots it owes: the
// last frame and the splash scene, which had not settled yet.
TEST(ClientBinary, AScriptsQuitEndsTheRunWithExitCodeZeroAndItsScreenshots) {
  ScratchDir dir;
  { std::ofstream(dir.file("quit.input")) << "at 0.3 quit\n"; }
  ASSERT_EQ(runClient({"--headless", "--seconds", "300", "--input", dir.file("quit.input"), "--screenshot",
                       dir.file("last.png"), "--screenshot-dir", dir.path(), "--data-dir", dir.path(),
                       "--reachability", "offline"},
                      dir.file("err.txt")),
            0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("last.png")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("Splace.png")));
}

TEST(ClientBinary, AWaitThatFailsBeforeTheQuitEndsTheRunWithExitCodeThreeAndItsReason) {
  ScratchDir dir;
  { std::ofstream(dir.file("wait.input")) << "when scene Nowhere within 0.5\nat 0 quit\n"; }
  // The first script line gives up after half a second, so the quit on the second is not what ends
  // the run.
  EXPECT_EQ(runClient({"--headless", "--seconds", "300", "--input", dir.file("wait.input"), "--data-dir", dir.path(),
                       "--reachability", "offline"},
                      dir.file("err.txt")),
            3);
  std::ifstream err(dir.file("err.txt"));
  std::string line, last;
  while (std::getline(err, line)) last = line;
  // `rfind` with position 0 tests for a prefix. The scene named at the end of the message is left
  // open.
  EXPECT_EQ(last.rfind("tezro: input line 1: waited 0.5 s for scene Nowhere; the scene is ", 0), 0u) << last;
}

// Checked before anything starts: none of these may run and fail later, or never end.
TEST(ClientBinary, ABadOptionIsAOneLineErrorWithExitCodeTwo) {
  // The file serves two kinds of row: a readable file without a certificate, and a plain file
  // standing where a path needs a folder.
  ScratchDir dir;
  { std::ofstream(dir.file("not-a-cert.pem")) << "hello\n"; }
  // A bare `--frames` works as a row because the row's options end the command line, which leaves
  // it without a value.
  const std::vector<std::vector<std::string>> table = {
      {"--bogus"},
      {"--frames"},
      {"--reachability", "maybe"},
      {"--seconds", "inf"},
      {"--seconds", "nan"},
      {"--answer-timeout", "0"},
      {"--ca-file", dir.file("missing.pem")},
      {"--ca-file", dir.file("not-a-cert.pem")},
      {"--input", dir.path()},
      {"--log", dir.file("no/such/folder/client.log")},
      {"--log", dir.path()},
      {"--data-dir", dir.file("not-a-cert.pem/data")},
      {"--screenshot", dir.file("no/such/folder/shot.png")},
      {"--screenshot", dir.file("not-a-cert.pem/shot.png")},
  };
  int run = 0;
  for (auto args : table) {
    // The row's own options come last, so a later --data-dir of the row is the one in force.
    args.insert(args.begin(), {"--headless", "--frames", "1", "--data-dir", dir.path(), "--reachability", "offline"});
    const std::string err = dir.file("err" + std::to_string(++run) + ".txt");
    EXPECT_EQ(runClient(args, err), 2) << args[0] << " " << args[1];
    std::ifstream in(err);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Fatal, because `lines[0]` is read next; the rows after a failing one are then not run.
    ASSERT_EQ(lines.size(), 1u) << args[0] << " " << args[1] << ": " << (lines.empty() ? "" : lines[0] + " / " + lines.back());
    EXPECT_EQ(lines[0].rfind("tezro: ", 0), 0u) << lines[0];
  }
}

}  // namespace
