/*
 * Checks where the engine keeps its data, who may open that folder, and what it reports about the
 * device, the system and the application. DataDir holds one current directory for the whole
 * process, so a test that needs a folder calls Use before anything reads from it. Device::uniqueId
 * works from device.id in whichever folder is current, so switching folders switches the id.
 * Environment variables and the umask are process-wide too, and are put back after use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::DataDir;
using eng::Device;

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. A path that
// cannot be read gives 0, which matches none of the modes expected here.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Sets (or with nullopt unsets) an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before the change below, because setenv or unsetenv may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    // An empty optional means the variable did not exist before, so it is removed again rather
    // than left set to some value.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct DefaultCase {
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;
};

TEST(DataDirTest, DefaultFollowsXdgDataHomeAndIgnoresARelativeOne) {
  const DefaultCase cases[] = {
      {"/x/data", "/home/a", "/x/data/tezro"},
      {"relative/data", "/home/a", "/home/a/.local/share/tezro"},
      {"", "/home/a", "/home/a/.local/share/tezro"},
      {std::nullopt, "/home/b", "/home/b/.local/share/tezro"},
  };
  for (const auto& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(DataDir::Default(), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(DataDirTest, UseCreatesMissingDirectoriesOwnerOnly) {
  ScratchDir scratch;
  // With no umask the modes checked below come from Use alone; a mask of 077 would turn even a
  // 0777 request into 0700.
  mode_t old = ::umask(0);
  std::string nested = scratch.file("a/b/tezro");
  EXPECT_TRUE(DataDir::Use(nested));
  ::umask(old);
  EXPECT_EQ(DataDir::path(), nested);
  EXPECT_EQ(modeOf(nested), 0700u);
  // The parents made on the way must be as closed as the last directory.
  EXPECT_EQ(modeOf(scratch.file("a")), 0700u);
}

TEST(DataDirTest, UseFailsWhenThePathIsAFileAndKeepsThePreviousDirectory) {
  ScratchDir scratch;
  ASSERT_TRUE(DataDir::Use(scratch.path()));
  // The temporary stream creates the file and closes it at once. A regular file cannot have
  // children, so plain/sub cannot be made.
  std::ofstream(scratch.file("plain"));
  EXPECT_FALSE(DataDir::Use(scratch.file("plain/sub")));
  EXPECT_EQ(DataDir::path(), scratch.path());
}

// A data folder someone left open to all is made owner-only when it is used; a shared one
// (sticky, like /tmp) is left alone.
TEST(DataDirTest, AnExistingFolderOfOursIsTightenedToOwnerOnly) {
  ScratchDir scratch;
  const std::string open = scratch.file("open"), shared = scratch.file("shared");
  std::filesystem::create_directories(open);
  std::filesystem::create_directories(shared);
  ::chmod(open.c_str(), 0777);
  ::chmod(shared.c_str(), 01777);
  ASSERT_TRUE(DataDir::Use(open));
  EXPECT_EQ(modeOf(open), 0700u);
  ASSERT_TRUE(DataDir::Use(shared));
  EXPECT_EQ(modeOf(shared), 01777u);
}

class DeviceIdTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DataDir::Use(dir.path())); }
  ScratchDir dir;
};

TEST_F(DeviceIdTest, IsRandomHexKeptOwnerOnlyAndStableAcrossAReopen) {
  std::string id = Device::uniqueId();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(modeOf(dir.file("device.id")), 0600u);

  ScratchDir other;
  ASSERT_TRUE(DataDir::Use(other.path()));
  // This folder has no id file yet, so a new id is drawn. An id cached without regard to the
  // folder would fail here or after the switch back.
  std::string otherId = Device::uniqueId();
  EXPECT_NE(otherId, id);

  ASSERT_TRUE(DataDir::Use(dir.path()));
  EXPECT_EQ(Device::uniqueId(), id);
}

TEST_F(DeviceIdTest, SurvivesDeletingEverySetting) {
  // Settings share the folder with device.id, so this shows that deleting them leaves the id file
  // alone.
  ASSERT_TRUE(eng::Settings::Open(dir.path()));
  std::string id = Device::uniqueId();
  eng::Settings::SetString("UID", "u");
  ASSERT_TRUE(eng::Settings::DeleteAll());
  eng::Settings::Close();
  EXPECT_EQ(Device::uniqueId(), id);
}

TEST_F(DeviceIdTest, ADamagedIdFileIsReplacedByAWellFormedOne) {
  for (const char* damaged : {"", "short", "0123456789abcdef0123456789abcdeX", "0123456789ABCDEF0123456789ABCDEF"}) {
    { std::ofstream(dir.file("device.id"), std::ios::trunc) << damaged; }
    std::string id = Device::uniqueId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << damaged;
    // The replacement has to stick: drawing a new id on each call would pass the pattern check but
    // fail here.
    EXPECT_EQ(Device::uniqueId(), id) << damaged;
  }
}

TEST(DeviceFacts, NameTheSystemWeRunOn) {
  utsname name{};
  ASSERT_EQ(::uname(&name), 0);
  EXPECT_EQ(Device::operatingSystem(), std::string(name.sysname) + " " + name.release);
  EXPECT_NE(Device::model().find(name.machine), std::string::npos);
}

// The version is process-wide: the first check needs it not yet overridden, and the last step
// brings the default back.
TEST(ApplicationFacts, VersionIsOneUnlessOverridden) {
  EXPECT_EQ(eng::Application::identifier(), "com.tezro.games");
  EXPECT_EQ(eng::Application::version(), "1.0");
  eng::Application::SetVersion("2.3");
  EXPECT_EQ(eng::Application::version(), "2.3");
  eng::Application::SetVersion("");
  EXPECT_EQ(eng::Application::version(), "1.0");
}

}  // namespace
