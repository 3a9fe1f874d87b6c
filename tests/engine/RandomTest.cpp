/*
 * Draws from the static generator after seeding it, checking repeatability and bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/Random.h"

namespace {

TEST(Random, ASeedRepeatsItsDrawsAndARangeKeepsItsBounds) {
  eng::Random::Seed(42);
  std::vector<int> draws;
  for (int i = 0; i < 200; ++i) draws.push_back(eng::Random::Range(0, 37));
  eng::Random::Seed(42);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(eng::Random::Range(0, 37), draws[i]);
  EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), 0);
  // The upper bound is exclusive: Range(0, 37) gives 0 to 36, and this seed's 200 draws meet both
  // ends.
  EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 36);
  // An empty range returns its lower bound.
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  const double v = eng::Random::Value();
  EXPECT_TRUE(v >= 0 && v < 1);
}

}  // namespace
