#pragma once
#include "engine/scene/Math.h"

namespace eng {

// A 2D affine map in screen coordinates (y down): x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after `inner`: (*this * inner).Apply(p) == Apply(inner.Apply(p)).
  Affine operator*(const Affine& inner) const;
  // The inverse; a degenerate map (zero scale) gives a map that sends everything far away.
  Affine Inverse() const;
  // Scale then clockwise rotation (degrees) about a point.
  static Affine About(Vec2 pivot, Vec2 scale, float degrees);
  // How much a unit length along x and along y grows.
  Vec2 scale() const;
  // Clockwise rotation in degrees.
  float rotation() const;
};

}  // namespace eng
