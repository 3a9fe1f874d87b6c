/*
 * Works out where an object lands on the canvas by walking up to its root, then laying out each
 * rectangle in its parent's and multiplying the scale and rotation maps on the way back down. The
 * bounds, the centre and the hit test all go through that one map.
 */
#include "engine/ui/Placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

Affine ownTransform(const RectTransform& t, const Rect& r) {
  if (t.scale == Vec2{1, 1} && t.rotation == 0 && t.rotationY == 0) return {};
  // The pivot counts from the bottom while the rectangle's y runs down, hence 1 - pivot.y: a
  // pivot.y of 1 lands on the top edge.
  Vec2 pivot{r.x + t.pivot.x * r.w, r.y + (1 - t.pivot.y) * r.h};
  Vec2 scale = t.scale;
  if (t.rotationY != 0) {
    // A turn about the vertical axis is drawn flat, as a narrowing: 60 degrees halves the width,
    // and 180 gives -1, which mirrors the object.
    double squash = std::cos(t.rotationY * std::numbers::pi / 180);
    scale.x *= std::fabs(squash) < 1e-6 ? 0.0f : static_cast<float>(squash);  // edge-on exactly at 90
  }
  return Affine::About(pivot, scale, t.rotation);
}

}  // namespace

Placement Placement::Root(const RectTransform& t, Vec2 canvas) {
  Rect r = t.Layout({0, 0, canvas.x, canvas.y});
  return {r, ownTransform(t, r)};
}

Placement Placement::Child(const RectTransform& t) const {
  Rect r = t.Layout(rect);
  // The parent's map stands on the left, so the child's own turn is applied first and its
  // ancestors' after it.
  return {r, toScreen * ownTransform(t, r)};
}

Placement Placement::Of(const GameObject& object, Vec2 canvas) {
  if (!object.parent()) return Root(object.rect(), canvas);
  return Of(*object.parent(), canvas).Child(object.rect());
}

Rect Placement::screenRect() const {
  Vec2 corners[] = {toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.x + rect.w, rect.y}),
                    toScreen.Apply({rect.x, rect.y + rect.h}), toScreen.Apply({rect.x + rect.w, rect.y + rect.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (auto& p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Placement::screenCenter() const { return toScreen.Apply({rect.x + rect.w / 2, rect.y + rect.h / 2}); }

// Takes the point back into layout space, so a rotated object is tested by its real shape and not
// by its bounding rectangle.
bool Placement::Contains(Vec2 point) const { return rect.contains(toScreen.Inverse().Apply(point)); }

Vec2 CurrentCanvas() { return Engine::Exists() ? Engine::Get().scenes().canvasSize() : Screen::canvasSize(); }

Rect ScreenRect(const GameObject& object) { return Placement::Of(object, CurrentCanvas()).screenRect(); }

}  // namespace eng
