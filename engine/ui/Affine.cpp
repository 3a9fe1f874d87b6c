/*
 * Composes, inverts and measures 2D affine maps, with no state beyond the six coefficients.
 */
#include "engine/ui/Affine.h"

#include <cmath>
#include <numbers>

namespace eng {

Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
          a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A collapsed map cannot be undone, so the zero matrix sends every point to (-1e30, -1e30).
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -1e30f, -1e30f};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::About(Vec2 p, Vec2 s, float degrees) {
  float rad = degrees * std::numbers::pi_v<float> / 180;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Rotation clockwise on a y-down screen is the standard rotation matrix.
  Affine m{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 0, 0};
  // The translation keeps p in place: with p = (10, 0), scale 2 and no turn, tx = 10 - 20 = -10,
  // and x = 10 maps to 20 - 10 = 10.
  m.tx = p.x - (m.a * p.x + m.c * p.y);
  m.ty = p.y - (m.b * p.x + m.d * p.y);
  return m;
}

Vec2 Affine::scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

float Affine::rotation() const { return std::atan2(b, a) * 180 / std::numbers::pi_v<float>; }

}  // namespace eng
