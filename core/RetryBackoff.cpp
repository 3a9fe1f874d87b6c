#include "core/RetryBackoff.h"

#include <algorithm>

RetryBackoff::RetryBackoff(Duration second, unsigned seed) : second_(second), random_(seed) {}

RetryBackoff::Duration RetryBackoff::NextDelay(Duration quick) {
  ++failures_;
  if (failures_ == 1) return quick;
  // Doubling stops at the cap long before the shift could overflow.
  const int doublings = std::min(failures_ - 2, 20);
  const auto full = std::min<Duration::rep>(second_.count() << doublings, kCap.count());
  // Between half and all of the full wait.
  std::uniform_int_distribution<Duration::rep> jitter(full / 2, full);
  return Duration(jitter(random_));
}
