/*
 * Checks that UtcText writes a time point as fixed-width UTC text with milliseconds, reads that
 * form back and refuses others. The current time comes from a replaceable source that its callers
 * share.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/UtcText.h"

namespace {

using namespace std::chrono;

UtcText::TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms) {
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

TEST(UtcTextTest, FormatsAndReadsBackToTheMillisecond) {
  struct Case {
    UtcText::TimePoint time;
    const char* text;
  };
  // The last case lies 500 ms before zero: it has to be split downwards into second 59 plus 500
  // ms, not rounded towards zero.
  const Case cases[] = {
      {At(1970, 1, 1, 0, 0, 0, 0), "1970-01-01T00:00:00.000Z"},
      {At(2024, 2, 29, 23, 59, 59, 999), "2024-02-29T23:59:59.999Z"},  // leap day, last millisecond
      {At(2031, 12, 31, 7, 5, 3, 40), "2031-12-31T07:05:03.040Z"},
      {At(1969, 12, 31, 23, 59, 59, 500), "1969-12-31T23:59:59.500Z"},  // before the epoch
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtcText::Format(c.time), c.text);
    auto back = UtcText::Parse(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.time) << c.text;
  }
}

TEST(UtcTextTest, DropsWhatIsFinerThanAMillisecond) {
  // 250.999 ms is cut to 250, not rounded to 251.
  auto time = At(2025, 6, 1, 12, 0, 0, 250) + microseconds{999};
  EXPECT_EQ(UtcText::Format(time), "2025-06-01T12:00:00.250Z");
  EXPECT_EQ(UtcText::Parse(UtcText::Format(time)), At(2025, 6, 1, 12, 0, 0, 250));
}

TEST(UtcTextTest, RefusesTextItDidNotWrite) {
  // Right length is not enough: ".-01Z" and "+024" fill their fields but hold a sign instead of a
  // digit. Field ranges and the calendar count too, as 2023 has no 29 February.
  for (const char* text : {"", "2024-02-29T23:59:59.999", "2024-02-29 23:59:59.999Z", "2024-02-29T23:59:59Z",
                           "2024-2-29T23:59:59.999Z", "2023-02-29T12:00:00.000Z", "2024-13-01T12:00:00.000Z",
                           "2024-01-00T12:00:00.000Z", "2024-01-01T24:00:00.000Z", "2024-01-01T12:60:00.000Z",
                           "2024-01-01T12:00:60.000Z", "2024-01-01T12:00:00.-01Z", "+024-01-01T12:00:00.000Z",
                           "2024-01-01T12:00:00.000Zx", "05/01/2024 12:00:00"})
    EXPECT_FALSE(UtcText::Parse(text).has_value()) << text;
}

TEST(UtcTextTest, NowComesFromTheReplaceableSource) {
  auto fixed = At(2030, 1, 2, 3, 4, 5, 6);
  UtcText::SetSource([fixed] { return fixed; });
  EXPECT_EQ(UtcText::Now(), fixed);
  // Null brings the system clock back. Without this, later callers in the same process would still
  // get the fixed time.
  UtcText::SetSource(nullptr);
  auto before = system_clock::now();
  auto now = UtcText::Now();
  EXPECT_LE(before, now);
  EXPECT_LE(now - before, seconds{60});
}

}  // namespace
