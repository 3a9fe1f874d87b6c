#pragma once
#include <cstdint>

namespace eng {

// The one source of chance for game code (dice, deals, room codes, computer players): seeded
// from the device at start-up, and with a fixed seed by tests so that a game plays the same in
// every run. Main thread only.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // A uniform whole number from `min` to `max` - 1 (`min` when the range is empty).
  static int Range(int min, int max);
  // A uniform number from 0 up to 1, 1 excluded.
  static double Value();
};

}  // namespace eng
