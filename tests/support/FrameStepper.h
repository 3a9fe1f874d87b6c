#pragma once
#include <chrono>
#include <functional>

#include "engine/Engine.h"
#include "engine/time/Clock.h"

// Runs an engine in fake time: each frame moves the engine's real clock and its game time on
// by the same fixed length. The engine reads its real time from `clock` from construction on,
// so the clock must outlive the engine.
class FrameStepper {
 public:
  FrameStepper(eng::Engine& engine, eng::FakeClock& clock, double frame);

  void Frame();
  // Frames until `seconds` have passed, the last one reaching or just passing it.
  void Advance(double seconds);
  // Frames of no time until `done` holds, with a pause between them for other threads to do
  // their part; false when they never do.
  bool Settle(const std::function<bool()>& done);

 private:
  eng::Engine& engine_;
  eng::FakeClock& clock_;
  double frame_;
};

// Steps `engine` by the real time that passes, until `done` holds or `limit` runs out.
bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit);
