#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace eng {

namespace {

struct Sink {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::string path;
  std::size_t fileBytes = 0;
  LogLevel level = LogLevel::Info;
  bool echo = true;
  bool capture = false;
  std::string captured;
};
Sink& sink() {
  static Sink s;
  return s;
}
// Seconds since start on the steady clock: any thread may log, and tests' fake clocks must not
// be read from other threads.
double uptime() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}
const char* tag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warn";
    case LogLevel::Error: return "error";
  }
  return "?";
}

// One line of the log whatever the text holds: control characters are escaped, so a value from
// the network cannot start a line of its own, and a long text is cut with its length shown.
std::string oneLine(std::string_view text) {
  std::size_t keep = text.size();
  if (keep > Log::kMaxLineChars) {
    keep = Log::kMaxLineChars;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;  // not inside a character
  }
  std::string line;
  line.reserve(keep + 32);
  for (char c : text.substr(0, keep)) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      line += hex;
    }
  }
  if (keep < text.size()) line += "... (" + std::to_string(text.size()) + " chars)";
  return line;
}

// Owner-only, appending, whatever the mode of a file already there.
std::FILE* openPrivate(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  if (::fchmod(fd, 0600) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "a");
  if (!file) ::close(fd);
  return file;
}

void closeFile(Sink& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

bool openFile(Sink& s) {
  s.file = openPrivate(s.path);
  if (!s.file) return false;
  struct stat st {};
  s.fileBytes = ::fstat(::fileno(s.file), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  return true;
}

// The full file becomes FILE.1 (the one before goes) and a new one starts.
void rotate(Sink& s) {
  closeFile(s);
  std::rename(s.path.c_str(), (s.path + ".1").c_str());
  openFile(s);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = sink();
  const std::string line = oneLine(text);
  std::lock_guard lock(s.mutex);
  if (s.capture) s.captured.append(line).append("\n");
  if (level < s.level) return;
  char prefix[48];
  std::snprintf(prefix, sizeof prefix, "[%9.3f %-5s] ", uptime(), tag(level));
  if (s.echo) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  if (!s.file) return;
  const std::size_t bytes = std::strlen(prefix) + line.size() + 1;
  if (s.fileBytes + bytes > kMaxFileBytes) rotate(s);
  if (!s.file) return;
  std::fprintf(s.file, "%s%s\n", prefix, line.c_str());
  std::fflush(s.file);
  s.fileBytes += bytes;
}

bool Log::SetFile(const std::string& path) {
  auto& s = sink();
  std::lock_guard lock(s.mutex);
  closeFile(s);
  s.path = path;
  return path.empty() || openFile(s);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(sink().mutex);
  sink().level = level;
}

void Log::SetEcho(bool toStderr) {
  std::lock_guard lock(sink().mutex);
  sink().echo = toStderr;
}

void Log::Capture(bool on) {
  std::lock_guard lock(sink().mutex);
  sink().capture = on;
  sink().captured.clear();
}

std::string Log::Captured() {
  std::lock_guard lock(sink().mutex);
  return sink().captured;
}

}  // namespace eng
