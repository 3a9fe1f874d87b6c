#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

class GameObject;

// The look of the trees the renderer would draw, as one hash: every object's activity,
// placement and opacity, and what its components add (Component::AddLook), down to what the
// drawing skips. A new field that changes the picture belongs here or in an AddLook.
class DrawSignature {
 public:
  static std::uint64_t Of(const std::vector<GameObject*>& roots, Vec2 canvas);
};

}  // namespace eng
