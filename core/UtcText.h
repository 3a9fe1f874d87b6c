#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

// The current UTC time and its text form, "YYYY-MM-DDTHH:MM:SS.mmmZ" (ISO 8601, milliseconds).
// The text is stored on the device and read back on it, so Parse accepts exactly what Format
// writes. Tests replace the source of the time.
class UtcText {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Source = std::function<TimePoint()>;

  // nullptr restores the system clock.
  static void SetSource(Source source);
  static TimePoint Now();

  // Drops anything finer than a millisecond, so that Parse(Format(t)) is t to the millisecond.
  static std::string Format(TimePoint time);
  // Empty for any text that Format could not have written.
  static std::optional<TimePoint> Parse(const std::string& text);

 private:
  static Source& source();
};
