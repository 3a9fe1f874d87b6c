#pragma once
#include <chrono>
#include <random>

// How long to wait before the next attempt to reach a server that keeps failing. The first
// retry after a success is as quick as the caller asks; each further failure in a row doubles
// the wait, with random jitter so that many clients do not retry in step, up to kCap. A success
// that lasted (Reset) starts over. Not thread-safe: one owner.
class RetryBackoff {
 public:
  using Duration = std::chrono::milliseconds;
  static constexpr Duration kCap{30000};

  // `second` is the wait after the second failure in a row, before jitter.
  explicit RetryBackoff(Duration second = Duration(500), unsigned seed = std::random_device{}());

  // One more failure in a row; gives the wait before the next attempt (`quick` after the first).
  Duration NextDelay(Duration quick);
  void Reset() { failures_ = 0; }
  int failures() const { return failures_; }

 private:
  Duration second_;
  int failures_ = 0;
  std::minstd_rand random_;
};
