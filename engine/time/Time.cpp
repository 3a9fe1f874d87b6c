/*
 * Advances game time and the frame count once per BeginFrame.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace eng {

namespace {
const SteadyClock kSteady;
}

double Time::realtime() { return (real_ ? real_ : &kSteady)->now(); }

void Time::BeginFrame(double dt) {
  // A 0.5 s stall moves game time by 0.1 s; frames count even while paused.
  delta_ = paused_ ? 0 : std::clamp(dt, 0.0, kMaxDelta);
  gameTime_ += delta_;
  ++frames_;
}

void Time::Reset() {
  gameTime_ = delta_ = 0;
  frames_ = 0;
  paused_ = false;
}

}  // namespace eng
