#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Plain text logging to stderr and optionally a file, one line for each Write: control
// characters are escaped and a text longer than kMaxLineChars is cut, with its length shown.
// The file is the owner's alone (0600); past kMaxFileBytes it moves to FILE.1 and a new one
// starts. Thread-safe.
class Log {
 public:
  static constexpr std::size_t kMaxLineChars = 2000;
  static constexpr std::size_t kMaxFileBytes = 8u << 20;

  static void Write(LogLevel level, std::string_view text);
  // Also writes to `path` (empty: no file); false when it cannot be opened for writing.
  static bool SetFile(const std::string& path);
  static void SetLevel(LogLevel level);
  static void SetEcho(bool toStderr);
  // Tests read back what was logged.
  static void Capture(bool on);
  static std::string Captured();
};

inline void LogDebug(std::string_view text) { Log::Write(LogLevel::Debug, text); }
inline void LogInfo(std::string_view text) { Log::Write(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log::Write(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log::Write(LogLevel::Error, text); }

}  // namespace eng
