/*
 * Scales by the smaller of the two side ratios and splits the spare space evenly: a 100 by 200
 * canvas in a 400 by 400 window gets scale 2 and offset (100, 0).
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::Fit(Vec2 canvas, Vec2 window) {
  if (canvas.x <= 0 || canvas.y <= 0 || window.x <= 0 || window.y <= 0) return {};
  float s = std::min(window.x / canvas.x, window.y / canvas.y);
  return {s, {(window.x - canvas.x * s) / 2, (window.y - canvas.y * s) / 2}};
}

Vec2 Letterbox::ToCanvas(Vec2 p) const { return {(p.x - offset.x) / scale, (p.y - offset.y) / scale}; }

}  // namespace eng
