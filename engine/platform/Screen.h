#pragma once
#include "engine/scene/Math.h"

namespace eng {

enum class Orientation { Portrait, Landscape };

// The device screen as the game code sees it: orientation (the canvas turns between 720×1280
// and 1280×720), target frame rate and sleep time-out.
class Screen {
 public:
  static constexpr int kSleepNever = -1;
  static constexpr int kSleepSystem = -2;

  static void SetOrientation(Orientation o) { orientation_ = o; }
  static Orientation orientation() { return orientation_; }
  static Vec2 canvasSize() { return orientation_ == Orientation::Portrait ? Vec2{720, 1280} : Vec2{1280, 720}; }
  static void SetTargetFrameRate(int fps) { fps_ = fps > 0 ? fps : 60; }
  static int targetFrameRate() { return fps_; }
  static void SetSleepTimeout(int t) { sleep_ = t; }
  static int sleepTimeout() { return sleep_; }
  // Screen pixels per canvas unit: 1 offscreen; the window's scale, kept current by the renderer.
  static void SetPixelsPerUnit(float s) { pixelsPerUnit_ = s > 0 ? s : 1; }
  static float pixelsPerUnit() { return pixelsPerUnit_; }
  // The display's size in pixels, kept current by a window's renderer; the canvas's own size
  // when nothing draws to a display (headless).
  static void SetDisplaySize(Vec2 pixels) { display_ = pixels; }
  static Vec2 displaySize() { return display_.x > 0 && display_.y > 0 ? display_ : canvasSize(); }
  static void SetRunInBackground(bool on) { background_ = on; }
  static bool runInBackground() { return background_; }
  static void Reset() {
    orientation_ = Orientation::Portrait;
    fps_ = 60;
    sleep_ = kSleepSystem;
    background_ = true;
    pixelsPerUnit_ = 1;
    display_ = {};
  }

 private:
  static inline Orientation orientation_ = Orientation::Portrait;
  static inline int fps_ = 60;
  static inline int sleep_ = kSleepSystem;
  static inline bool background_ = true;
  static inline float pixelsPerUnit_ = 1;
  static inline Vec2 display_{};
};

}  // namespace eng
