#pragma once
#include <string>
#include <string_view>

// Captures the log while it lives and turns capturing off when it goes, so a test that stops at
// a failed assertion leaves no capture behind for the next one.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string text() const;
  // How many times `part` was logged since the capture began (or since Clear).
  int Count(std::string_view part) const;
  bool Has(std::string_view part) const { return Count(part) > 0; }
  void Clear();
};
