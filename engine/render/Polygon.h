#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// Convex outlines in layout space, and the triangles that fill them, for panels and fills.
class Polygon {
 public:
  using Points = std::vector<Vec2>;

  // The rectangle's outline, its corners rounded by `radius` (held to half the shorter side).
  static Points RoundedRect(const Rect& r, float radius);
  // The part of a convex outline left of the vertical line at x.
  static Points ClipRight(const Points& convex, float x);
  // Triangles (three points each) filling a convex outline.
  static Points Fan(const Points& convex);
  // The same area in slices from top to bottom, each triangle as short as the outline allows,
  // so that a rasteriser that walks each triangle's bounding box walks little more than the area.
  static Points Slices(const Points& convex);
  // Triangles filling the part of a convex outline swept from straight up about `centre`
  // (inside it) by `fraction` of a full turn, clockwise or not.
  static Points RadialFan(const Points& convex, Vec2 centre, float fraction, bool clockwise);
};

}  // namespace eng
