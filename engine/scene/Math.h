/*
 * Small value types for 2D points and rectangles.
 */
#pragma once

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Screen rectangle in logical units, y pointing down.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // Left and top edges count as inside, right and bottom don't: with x = 0 and w = 10, 0 is in and
  // 10 is out.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace eng
