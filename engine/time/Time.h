#pragma once
#include <cstdint>

namespace eng {

class Clock;

// The frame's view of time. Game time advances by each frame's clamped delta and stands still
// while the app is paused; real time is the engine's real clock.
class Time {
 public:
  static constexpr double kMaxDelta = 0.1;

  static double time() { return gameTime_; }
  static float deltaTime() { return static_cast<float>(delta_); }
  static double realtime();
  static std::uint64_t frameCount() { return frames_; }
  static bool paused() { return paused_; }

  // Engine side.
  static void SetRealClock(const Clock* clock) { real_ = clock; }
  static void SetPaused(bool paused) { paused_ = paused; }
  static void BeginFrame(double dt);
  static void Reset();

 private:
  static inline double gameTime_ = 0;
  static inline double delta_ = 0;
  static inline std::uint64_t frames_ = 0;
  static inline bool paused_ = false;
  static inline const Clock* real_ = nullptr;
};

}  // namespace eng
