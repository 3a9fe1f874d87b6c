/*
 * Builds convex outlines as loops of points and cuts them into flat triangle lists. RoundedRect
 * makes a loop and ClipRight trims one, while Fan, Slices and RadialFan turn a loop into
 * triangles. A loop does not repeat its first point at the end; the closing edge is implied. No
 * state is kept between calls.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kArcSegments = 8;

// The angle of p about c, 0 straight up (y down), growing clockwise, in [0, turn).
float angleOf(Vec2 p, Vec2 c, bool clockwise) {
  // Passing x first and y negated puts 0 straight up; a point directly to the right of c gives a
  // quarter turn.
  float a = std::atan2(p.x - c.x, -(p.y - c.y));
  if (!clockwise) a = -a;
  return a < 0 ? a + kTurn : a;
}

// Where the ray from c at angle a (as angleOf measures it) leaves the convex outline.
Vec2 boundaryAt(const Polygon::Points& convex, Vec2 c, float a, bool clockwise) {
  Vec2 d{std::sin(clockwise ? a : -a), -std::cos(a)};
  float best = 0;
  // Solves c + d * t = p + e * s for each edge: t is the distance along the ray, s the place on
  // the edge. The slack on s keeps a ray through a corner from slipping between two edges.
  for (std::size_t i = 0; i < convex.size(); ++i) {
    Vec2 p = convex[i], q = convex[(i + 1) % convex.size()];
    Vec2 e = q - p, w = p - c;
    float den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-9f) continue;
    float t = (w.x * e.y - w.y * e.x) / den;
    float s = (w.x * d.y - w.y * d.x) / den;
    if (t > 0 && s >= -1e-4f && s <= 1 + 1e-4f) best = std::max(best, t);
  }
  return c + d * best;
}

}  // namespace

Polygon::Points Polygon::RoundedRect(const Rect& r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius <= 0) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  // Corner centres clockwise from the top-left, each swept a quarter turn.
  const Vec2 centres[] = {{r.x + radius, r.y + radius},
                          {r.x + r.w - radius, r.y + radius},
                          {r.x + r.w - radius, r.y + r.h - radius},
                          {r.x + radius, r.y + r.h - radius}};
  Points out;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kArcSegments; ++i) {
      // Corner 0 runs from half a turn (left) to three quarters (up, as y points down). Each
      // corner gives nine points, 36 in all.
      float a = kTurn / 4 * (corner + 2 + static_cast<float>(i) / kArcSegments);
      out.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  return out;
}

Polygon::Points Polygon::ClipRight(const Points& convex, float x) {
  Points out;
  for (std::size_t i = 0; i < convex.size(); ++i) {
    Vec2 p = convex[i], q = convex[(i + 1) % convex.size()];
    bool pIn = p.x <= x, qIn = q.x <= x;
    if (pIn) out.push_back(p);
    // The two ends lie on different sides, so q.x - p.x cannot be zero. From (0, 0) to (10, 20)
    // with x = 5 this adds (5, 10).
    if (pIn != qIn) out.push_back({x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)});
  }
  return out.size() >= 3 ? out : Points{};
}

Polygon::Points Polygon::Fan(const Points& convex) {
  Points out;
  for (std::size_t i = 1; i + 1 < convex.size(); ++i) out.insert(out.end(), {convex[0], convex[i], convex[i + 1]});
  return out;
}

Polygon::Points Polygon::Slices(const Points& convex) {
  std::size_t n = convex.size();
  if (n < 3) return {};
  auto higher = [](Vec2 a, Vec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
  std::size_t top = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (higher(convex[i], convex[top])) top = i;
  // Two chains run down from the top, one each way round; each step takes the higher next point.
  std::size_t a = (top + 1) % n, b = (top + n - 1) % n;
  Points out{convex[top], convex[a], convex[b]};
  // n points make n - 2 triangles, and the first is already in out. The edge from a to b is the
  // open bottom of the area filled so far.
  for (std::size_t made = 1; made + 2 < n; ++made) {
    std::size_t nextA = (a + 1) % n, nextB = (b + n - 1) % n;
    if (higher(convex[nextA], convex[nextB])) {
      out.insert(out.end(), {convex[a], convex[nextA], convex[b]});
      a = nextA;
    } else {
      out.insert(out.end(), {convex[a], convex[nextB], convex[b]});
      b = nextB;
    }
  }
  return out;
}

Polygon::Points Polygon::RadialFan(const Points& convex, Vec2 centre, float fraction, bool clockwise) {
  // Written as a negation so that a NaN fraction is turned away too.
  if (convex.size() < 3 || !(fraction > 0)) return {};
  float sweep = kTurn * std::min(fraction, 1.0f);
  // The outline between the start and the end of the sweep, in angular order.
  std::vector<std::pair<float, Vec2>> rim;
  // Both ends are left out because boundaryAt supplies them. A quarter turn about the middle of a
  // 10 by 10 square at the origin gives (5, 0), the corner (10, 0) and (10, 5), hence two
  // triangles.
  for (Vec2 p : convex)
    if (float a = angleOf(p, centre, clockwise); a > 0 && a < sweep) rim.push_back({a, p});
  std::sort(rim.begin(), rim.end(), [](auto& l, auto& r) { return l.first < r.first; });
  Points edge{boundaryAt(convex, centre, 0, clockwise)};
  for (auto& [a, p] : rim) edge.push_back(p);
  edge.push_back(boundaryAt(convex, centre, sweep, clockwise));
  Points out;
  for (std::size_t i = 0; i + 1 < edge.size(); ++i) out.insert(out.end(), {centre, edge[i], edge[i + 1]});
  return out;
}

}  // namespace eng
