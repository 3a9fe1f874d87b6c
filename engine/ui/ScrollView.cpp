/*
 * Scrolls a content object by nudging its anchored position. Each operation lays the content out
 * afresh in the viewport's space, works out there where it should be and applies just the
 * difference, so the content's own anchors and pivot need no special handling. Layout y runs down
 * and anchoredPosition y runs up, which is why vertical changes are subtracted and horizontal ones
 * added.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"

namespace eng {

namespace {

// The viewport and the content, both in the viewport's layout space.
struct Frames {
  Rect view, content;
  Placement viewport;
};

bool frames(const ScrollView& sv, GameObject* content, Frames& out) {
  if (!content) return false;
  out.viewport = Placement::Of(sv.gameObject(), CurrentCanvas());
  out.view = out.viewport.rect;
  out.content = content->rect().Layout(out.view);
  return true;
}

// How far the content may travel past the viewport's start edge (0 when it fits).
float range(float viewSize, float contentSize) { return std::max(0.0f, contentSize - viewSize); }

}  // namespace

GameObject* ScrollView::content() const { return gameObject().Find(contentPath); }

void ScrollView::ScrollBy(Vec2 screenDelta) {
  GameObject* c = content();
  Frames f;
  if (!frames(*this, c, f)) return;
  // The drag is in canvas units, so it is divided by the viewport's accumulated scale: 30 units
  // over a viewport at scale 0.5 move the content by 60. An axis with scale 0 is skipped, as it
  // would divide by zero.
  Vec2 s = f.viewport.toScreen.scale();
  if (vertical && s.y > 0) c->rect().anchoredPosition.y -= screenDelta.y / s.y;
  if (horizontal && s.x > 0) c->rect().anchoredPosition.x += screenDelta.x / s.x;
  Clamp();
}

void ScrollView::Clamp() {
  GameObject* c = content();
  Frames f;
  if (!frames(*this, c, f)) return;
  if (vertical) {
    // With a view 400 high at y 0 and content 1000 high, the range is 600 and the content's top is
    // held to -600..0. Content that fits has range 0, so both limits meet at the view's top.
    float lowest = f.view.y - range(f.view.h, f.content.h);
    float y = std::clamp(f.content.y, lowest, f.view.y);
    c->rect().anchoredPosition.y -= y - f.content.y;
  }
  if (horizontal) {
    float leftmost = f.view.x - range(f.view.w, f.content.w);
    float x = std::clamp(f.content.x, leftmost, f.view.x);
    c->rect().anchoredPosition.x += x - f.content.x;
  }
}

Vec2 ScrollView::normalizedPosition() const {
  Frames f;
  if (!frames(*this, content(), f)) return {0, 1};
  float rx = range(f.view.w, f.content.w), ry = range(f.view.h, f.content.h);
  float x = rx > 0 ? (f.view.x - f.content.x) / rx : 0;
  // Turned over because 1 means the top: content scrolled 150 into a range of 600 gives 1 - 0.25 =
  // 0.75.
  float y = ry > 0 ? 1 - (f.view.y - f.content.y) / ry : 1;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  GameObject* c = content();
  Frames f;
  if (!frames(*this, c, f)) return;
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  if (horizontal) c->rect().anchoredPosition.x += (f.view.x - p.x * range(f.view.w, f.content.w)) - f.content.x;
  if (vertical) c->rect().anchoredPosition.y -= (f.view.y - (1 - p.y) * range(f.view.h, f.content.h)) - f.content.y;
}

}  // namespace eng
