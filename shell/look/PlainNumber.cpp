#include "shell/look/PlainNumber.h"

#include <charconv>

std::string PlainNumber(double value) {
  char text[400];  // the largest double has 309 digits before the point
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}
