/*
 * Walks each object tree depth first, in child order, feeding a single hash with what affects the
 * picture. Branches that would not show are cut short, so changes inside them leave the signature
 * alone.
 */
#include "engine/render/DrawSignature.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LookHash.h"

namespace eng {

namespace {

void addObject(LookHash& look, const GameObject& object) {
  look.Add(object.activeSelf(), object.destroyed());
  if (!object.activeSelf() || object.destroyed()) return;
  const RectTransform& t = object.rect();
  look.Add(t.anchorMin, t.anchorMax, t.pivot, t.anchoredPosition, t.sizeDelta, t.scale, t.rotation, t.rotationY,
           object.alpha, object.sortingOrder.has_value(), object.sortingOrder.value_or(0));
  // Placement and alpha are already in the hash, so an object that becomes visible still changes
  // it. The negated test also stops on a NaN alpha.
  if (t.hidden() || !(object.alpha > 0)) return;
  look.Add(object.components().size());
  for (const auto& c : object.components()) {
    look.Add(c->enabled(), c->destroyed());
    if (c->enabled() && !c->destroyed()) c->AddLook(look);
  }
  // The counts mark where each list ends, so the same objects nested differently add a different
  // sequence.
  look.Add(object.children().size());
  for (const auto& child : object.children()) addObject(look, *child);
}

}  // namespace

std::uint64_t DrawSignature::Of(const std::vector<GameObject*>& roots, Vec2 canvas) {
  LookHash look;
  look.Add(canvas);
  for (const auto* root : roots) {
    look.Add(root != nullptr);
    if (root) addObject(look, *root);
  }
  return look.value();
}

}  // namespace eng
