/*
 * Supplies the current time from a replaceable source and converts it to and from fixed-width
 * text. Parse first checks the text against the pattern, then reads digits by position, then
 * checks the ranges.
 */
#include "core/UtcText.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace {

using namespace std::chrono;

constexpr char kPattern[] = "0000-00-00T00:00:00.000Z";  // '0' marks a digit
// Leaves out the terminating zero, which gives 24 characters.
constexpr std::size_t kLength = sizeof kPattern - 1;

// The digits of text[pos, pos + count), all of which must be digits.
int Digits(const std::string& text, std::size_t pos, std::size_t count) {
  int value = 0;
  // The result code can be ignored because MatchesPattern has already proved that these characters
  // are digits; "007" reads as 7.
  std::from_chars(text.data() + pos, text.data() + pos + count, value);
  return value;
}

bool MatchesPattern(const std::string& text) {
  // The size check comes first so that the loop stays inside the text.
  if (text.size() != kLength) return false;
  for (std::size_t i = 0; i < kLength; ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == '0' ? !digit : text[i] != kPattern[i]) return false;
  }
  return true;
}

}  // namespace

UtcText::Source& UtcText::source() {
  static Source current;
  return current;
}

void UtcText::SetSource(Source source) { UtcText::source() = std::move(source); }

UtcText::TimePoint UtcText::Now() { return source() ? source()() : system_clock::now(); }

std::string UtcText::Format(TimePoint time) {
  // Rounds down rather than toward zero, which keeps the time of day non-negative before 1970: one
  // millisecond before the epoch becomes 1969-12-31T23:59:59.999Z.
  auto ms = floor<milliseconds>(time);
  auto day = floor<days>(ms);
  year_month_day date{day};
  hh_mm_ss clock{ms - day};
  char text[64];  // room for any year the types can hold, not only four digits
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

std::optional<UtcText::TimePoint> UtcText::Parse(const std::string& text) {
  if (!MatchesPattern(text)) return std::nullopt;
  year_month_day date{year{Digits(text, 0, 4)}, month{static_cast<unsigned>(Digits(text, 5, 2))},
                      day{static_cast<unsigned>(Digits(text, 8, 2))}};
  int h = Digits(text, 11, 2), m = Digits(text, 14, 2), s = Digits(text, 17, 2);
  // The pattern admits any digits, so impossible values such as 2023-02-29, hour 24 or second 60
  // are refused here.
  if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{m} + seconds{s} + milliseconds{Digits(text, 20, 3)};
}
