#pragma once
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Plain text logging to stderr and optionally a file. Thread-safe.
class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void SetFile(const std::string& path);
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
