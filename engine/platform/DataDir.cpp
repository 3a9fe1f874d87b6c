#include "engine/platform/DataDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <cerrno>
#include <system_error>

#include "engine/platform/Log.h"

namespace eng {

namespace {

std::mutex mutex;
std::string current;

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "";
}

// mkdir -p where every directory made is 0700 (the umask cannot widen an explicit chmod).
bool makePrivateDirectories(const std::filesystem::path& dir) {
  std::error_code error;
  if (std::filesystem::is_directory(dir, error)) return true;
  // Parents come first: for /a/b/c with only /a present, b is made, then c. The root is its own
  // parent, which ends the recursion.
  if (dir.has_parent_path() && dir.parent_path() != dir && !makePrivateDirectories(dir.parent_path())) return false;
  if (::mkdir(dir.c_str(), 0700) == 0)
    ::chmod(dir.c_str(), 0700);
  else if (errno != EEXIST)
    return false;
  // EEXIST is normal for a path ending in a slash, whose parent step has just made it, but a plain
  // file gives it too; this check tells them apart.
  return std::filesystem::is_directory(dir, error);
}

// An existing folder of ours keeps no one else out: made owner-only, as a new one is. A shared
// folder (sticky, like /tmp) or someone else's is left as it is; the files in it are 0600.
void tighten(const std::filesystem::path& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & S_ISVTX)) return;
  if ((info.st_mode & 0777) == 0700) return;
  if (::chmod(dir.c_str(), 0700) == 0)
    LogInfo("data directory " + dir.string() + " made owner-only");
  else
    LogWarning("cannot make the data directory " + dir.string() + " owner-only");
}

}  // namespace

std::string DataDir::Default() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/tezro";
  std::string home = homeDirectory();
  return (home.empty() ? std::string(".") : home) + "/.local/share/tezro";
}

bool DataDir::Use(const std::string& path) {
  std::string error;
  if (Use(path, error)) return true;
  LogError(error);
  return false;
}

bool DataDir::Use(const std::string& path, std::string& reason) {
  std::error_code error;
  auto dir = std::filesystem::absolute(path.empty() ? Default() : path, error).lexically_normal();
  if (error || !makePrivateDirectories(dir)) {
    reason = "cannot create the data directory " + dir.string();
    return false;
  }
  tighten(dir);
  std::string text = dir.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  std::lock_guard lock(mutex);
  current = text;
  return true;
}

std::string DataDir::path() {
  std::lock_guard lock(mutex);
  return current;
}

}  // namespace eng
