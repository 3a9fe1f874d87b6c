/*
 * Reads and writes whole files with POSIX calls, keeping their mode at 0600. Both writers first
 * put the content into a synced temporary file beside the target and then publish it in one step:
 * CreateOnce with link, which refuses an existing name, and Replace with rename, which overwrites
 * it. A reader therefore finds the old content or the new, not a half-written file.
 */
#include "engine/platform/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"

namespace eng {

namespace {

constexpr mode_t kPrivate = 0600;

std::string describe(const std::string& path) { return path + ": " + std::strerror(errno); }

// write may take fewer bytes than asked, so the loop continues from where the last call stopped.
bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The directory entry of a rename or link survives a crash only once the directory is synced.
void syncDirectoryOf(const std::string& path) {
  auto dir = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent path, which stands for the current directory.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh, synced 0600 file beside `path` holding `content`; "" on failure.
std::string writeTemporary(const std::string& path, const std::string& content) {
  // Kept in the target's directory because link and rename do not work across file systems.
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());  // mkstemp creates mode 0600
  if (fd < 0) {
    LogError("cannot create " + describe(temp));
    return "";
  }
  // The sync comes before the name is published; otherwise a crash could leave the final name on
  // missing data.
  bool ok = ::fchmod(fd, kPrivate) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  if (!ok) LogError("cannot write " + describe(temp));
  ::close(fd);
  if (!ok) {
    ::unlink(temp.c_str());
    return "";
  }
  return temp;
}

}  // namespace

std::optional<std::string> PrivateFile::Read(const std::string& path) {
  // With O_NOFOLLOW the open fails if the last part of the path is a symbolic link.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // 077 covers the group and other bits: a file of mode 0644 gives 044 here and is narrowed.
  if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
    LogWarning(path + " was readable by others; narrowing it to the owner");
    ::fchmod(fd, kPrivate);
  }
  std::string content;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      LogError("cannot read " + describe(path));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

std::optional<std::string> PrivateFile::CreateOnce(const std::string& path, const std::string& content) {
  if (auto existing = Read(path)) return existing;
  std::string temp = writeTemporary(path, content);
  if (temp.empty()) return std::nullopt;
  // link() fails when another creator got there first; its content then wins.
  int linked = ::link(temp.c_str(), path.c_str());
  // Saved at once, because the unlink below may overwrite errno.
  int linkErrno = errno;
  ::unlink(temp.c_str());
  if (linked == 0) {
    syncDirectoryOf(path);
    return content;
  }
  if (linkErrno == EEXIST) return Read(path);
  errno = linkErrno;
  LogError("cannot create " + describe(path));
  return std::nullopt;
}

bool PrivateFile::Replace(const std::string& path, const std::string& content) {
  std::string temp = writeTemporary(path, content);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    LogError("cannot replace " + describe(path));
    ::unlink(temp.c_str());
    return false;
  }
  syncDirectoryOf(path);
  return true;
}

bool PrivateFile::Restrict(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivate);
  if (fd < 0) {
    LogError("cannot open " + describe(path));
    return false;
  }
  bool ok = ::fchmod(fd, kPrivate) == 0;
  if (!ok) LogError("cannot restrict " + describe(path));
  ::close(fd);
  return ok;
}

}  // namespace eng
