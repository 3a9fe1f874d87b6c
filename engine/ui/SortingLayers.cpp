/*
 * Walks a root's tree once, handing placement, opacity and clip rectangle down to the children,
 * and records a layer for each visible object that has its own order before sorting them.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void collect(GameObject& object, const Placement& at, float alpha, bool clipped, Rect clip,
             std::vector<SortingLayer>& out) {
  if (!object.activeSelf() || object.destroyed() || object.rect().hidden()) return;
  // The root is already the first entry, at order 0, so it is not added again. The layer is
  // recorded before the object's own alpha and clip are applied, so it holds what the ancestors
  // give.
  if (object.sortingOrder && &object != out.front().object) out.push_back({&object, *object.sortingOrder, at, alpha, clipped, clip});
  alpha *= std::clamp(object.alpha, 0.0f, 1.0f);
  if (EnabledComponent<ScrollView>(object)) {
    clip = clipped ? intersect(clip, at.screenRect()) : at.screenRect();
    clipped = true;
  }
  for (auto& child : object.children()) collect(*child, at.Child(child->rect()), alpha, clipped, clip, out);
}

}  // namespace

std::vector<SortingLayer> SortingLayers(GameObject& root, Vec2 canvas) {
  Placement at = Placement::Root(root.rect(), canvas);
  std::vector<SortingLayer> layers{{&root, 0, at, 1, false, {}}};
  collect(root, at, 1, false, {}, layers);
  // The sort must be stable, or layers of equal order would lose the tree order they were
  // collected in.
  std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.order < b.order; });
  return layers;
}

}  // namespace eng
