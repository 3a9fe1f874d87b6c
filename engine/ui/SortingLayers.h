#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/Placement.h"

namespace eng {

class GameObject;

// One layer of a root's drawing: an object with a sorting order and what lies beneath it (less
// the objects that have orders of their own), or the root itself at order 0.
struct SortingLayer {
  GameObject* object;
  int order;
  Placement at;
  float alpha;          // the opacity its ancestors give it
  bool clipped;         // inside scroll views: drawn and hit only within `clip`
  Rect clip;
};

// The visible layers of a root in drawing order: lowest order first, ties in tree order. Hit
// testing walks them backwards, so the top-most drawn object is the one tapped.
std::vector<SortingLayer> SortingLayers(GameObject& root, Vec2 canvas);

}  // namespace eng
