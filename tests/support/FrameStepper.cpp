/*
 * Moves an engine forward either in fixed fake frames, with its clock and game time in step, or by
 * the real time that passes.
 */
#include "tests/support/FrameStepper.h"

#include <thread>

FrameStepper::FrameStepper(eng::Engine& engine, eng::FakeClock& clock, double frame)
    : engine_(engine), clock_(clock), frame_(frame) {
  engine_.SetRealClock(&clock_);
}

void FrameStepper::Frame() {
  clock_.advance(frame_);
  engine_.Step(frame_);
}

void FrameStepper::Advance(double seconds) {
  // The tolerance absorbs rounding: ten frames of 0.1 add up to slightly less than 1, and
  // Advance(1) must not run an eleventh.
  for (double t = 0; t < seconds - 1e-9; t += frame_) Frame();
}

bool FrameStepper::Settle(const std::function<bool()>& done) {
  // Gives up after 2000 tries, at least two seconds of real time.
  for (int i = 0; i < 2000; ++i) {
    engine_.Step(0);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto start = std::chrono::steady_clock::now(), last = start;
  while (std::chrono::steady_clock::now() - start < limit) {
    auto now = std::chrono::steady_clock::now();
    engine.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
