#pragma once
#include "engine/scene/GameObject.h"

namespace eng {

// The object's first component of type T that is enabled and not destroyed, or nullptr.
template <class T>
T* EnabledComponent(const GameObject& object) {
  for (auto& c : object.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !t->destroyed()) return t;
  return nullptr;
}

}  // namespace eng
