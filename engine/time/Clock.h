#pragma once
#include <chrono>

namespace eng {

// A source of seconds. The engine reads real time through one so tests can replace it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

class SteadyClock : public Clock {
 public:
  double now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
};

class FakeClock : public Clock {
 public:
  double now() const override { return t_; }
  void advance(double seconds) { t_ += seconds; }
  void set(double t) { t_ = t; }

 private:
  double t_ = 1000;
};

}  // namespace eng
