/*
 * Draws all numbers from one shared generator, which is built from the device's random source at
 * first use.
 */
#include "engine/platform/Random.h"

#include <random>

namespace eng {

namespace {

std::mt19937& Source() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Source().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so Range(1, 7) draws 1 to 6.
  return std::uniform_int_distribution<int>(min, max - 1)(Source());
}

double Random::Value() { return std::uniform_real_distribution<double>(0.0, 1.0)(Source()); }

}  // namespace eng
