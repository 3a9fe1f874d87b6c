#pragma once
#include "engine/scene/Math.h"

namespace eng {

// The canvas scaled to fit a window, centred, with bars on the two spare sides.
struct Letterbox {
  float scale = 1;
  Vec2 offset{};

  static Letterbox Fit(Vec2 canvas, Vec2 window);
  // Where the canvas lands in the window.
  Rect target(Vec2 canvas) const { return {offset.x, offset.y, canvas.x * scale, canvas.y * scale}; }
  // A window point in canvas units (outside the canvas when it falls on a bar).
  Vec2 ToCanvas(Vec2 windowPoint) const;
};

}  // namespace eng
