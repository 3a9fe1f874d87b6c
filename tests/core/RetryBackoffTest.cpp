/*
 * Checks the waits that RetryBackoff hands out after successive failures, using fixed seeds so
 * that the jitter is repeatable.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/RetryBackoff.h"

using namespace std::chrono_literals;

TEST(RetryBackoffTest, FirstRetryIsQuickThenDoublesWithJitterUpToTheCap) {
  struct Step {
    int failure;
    std::chrono::milliseconds lo, hi;
  };
  // The first wait is the argument itself. After that the upper bound doubles from 500 ms and the
  // lower bound is half of it; failure 8 would reach 500 * 64 = 32000 ms, so the cap of 30000
  // applies.
  const Step steps[] = {{1, 7ms, 7ms},       {2, 250ms, 500ms},   {3, 500ms, 1000ms}, {4, 1000ms, 2000ms},
                        {5, 2000ms, 4000ms}, {8, 15000ms, 30000ms}, {40, 15000ms, 30000ms}};
  for (unsigned seed : {1u, 2u, 99u}) {
    RetryBackoff backoff(500ms, seed);
    int failures = 0;
    for (const auto& step : steps) {
      std::chrono::milliseconds wait{};
      // The table skips failure numbers, so the delays in between are drawn and dropped.
      while (failures < step.failure) {
        wait = backoff.NextDelay(7ms);
        ++failures;
      }
      EXPECT_GE(wait, step.lo) << "failure " << step.failure << " seed " << seed;
      EXPECT_LE(wait, step.hi) << "failure " << step.failure << " seed " << seed;
    }
  }
}

TEST(RetryBackoffTest, JitterSpreadsClientsAndResetStartsOver) {
  RetryBackoff a(500ms, 1), b(500ms, 2);
  bool differ = false;
  for (int i = 0; i < 8; ++i) differ |= a.NextDelay(0ms) != b.NextDelay(0ms);
  EXPECT_TRUE(differ);
  a.Reset();
  EXPECT_EQ(a.failures(), 0);
  EXPECT_EQ(a.NextDelay(3ms), 3ms);
}
