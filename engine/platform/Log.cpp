#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include <chrono>

namespace eng {

namespace {
struct Sink {
  std::mutex mutex;
  std::ofstream file;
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
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = sink();
  std::lock_guard lock(s.mutex);
  if (s.capture) s.captured.append(text).append("\n");
  if (level < s.level) return;
  char prefix[48];
  std::snprintf(prefix, sizeof prefix, "[%9.3f %-5s] ", uptime(), tag(level));
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  if (s.file.is_open()) s.file << prefix << text << '\n' << std::flush;
}

void Log::SetFile(const std::string& path) {
  auto& s = sink();
  std::lock_guard lock(s.mutex);
  s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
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
