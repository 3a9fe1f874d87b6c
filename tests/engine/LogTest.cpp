/*
 * Checks that the log writes one bounded line per message and keeps its file private and limited
 * in size. The log is static, so the fixture silences the echo for a test, then detaches the file
 * and turns the echo on again. Tests point it at a scratch path and read back the lines, sizes and
 * modes.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScratchDir.h"

namespace {

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetEcho(false); }
  void TearDown() override {
    eng::Log::SetFile("");
    eng::Log::SetEcho(true);
  }
  ScratchDir dir;
};

TEST_F(LogTest, EveryWriteIsOneLineWhateverItHolds) {
  const std::string path = dir.file("client.log");
  ASSERT_TRUE(eng::Log::SetFile(path));
  const std::string huge(15u << 20, 'x');
  eng::LogInfo("RECEIVE : " + huge);
  // Written as it stands, the text after the newline would look like an entry of its own, so
  // control characters must come out as escapes.
  eng::LogInfo("un: asha\n[    1.000 error] forged\r\tend\x1b");
  const auto lines = LinesOf(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LT(lines[0].size(), eng::Log::kMaxLineChars + 100);
  // The note gives the full length before the cut: the prefix has 10 characters, so 15728640
  // becomes 15728650.
  EXPECT_NE(lines[0].find("... (" + std::to_string(huge.size() + 10) + " chars)"), std::string::npos);
  EXPECT_NE(lines[1].find("un: asha\\n[    1.000 error] forged\\r\\tend\\x1b"), std::string::npos);
}

TEST_F(LogTest, FileIsTheOwnersOnlyAndIsCappedWithOneRotation) {
  const std::string path = dir.file("client.log");
  { std::ofstream(path) << "old\n"; }
  ::chmod(path.c_str(), 0644);
  // The file already exists with mode 0644, so SetFile has to tighten it, as a mode given at
  // creation leaves an existing file unchanged.
  ASSERT_TRUE(eng::Log::SetFile(path));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string line(eng::Log::kMaxLineChars - 10, 'y');
  // Three times the cap forces more than one rotation, so a second old file would show up if one
  // were kept.
  for (std::size_t written = 0; written < 3 * eng::Log::kMaxFileBytes; written += line.size()) eng::LogInfo(line);
  EXPECT_LE(std::filesystem::file_size(path), eng::Log::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), eng::Log::kMaxFileBytes);
  ASSERT_EQ(::stat((path + ".1").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsRefused) {
  EXPECT_FALSE(eng::Log::SetFile(dir.file("no/such/folder/client.log")));
  EXPECT_FALSE(eng::Log::SetFile(dir.path()));
  // An empty path asks for no file at all, so it succeeds.
  EXPECT_TRUE(eng::Log::SetFile(""));
}

}  // namespace
