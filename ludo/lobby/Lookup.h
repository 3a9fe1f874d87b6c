#pragma once
#include <string_view>

#include "engine/scene/GameObject.h"

// Null-safe steps of the lobby's screens through their object trees: a missing object (a
// scene that lacks a part) gives null, and nothing is done to it.
namespace Lookup {

inline eng::GameObject* Child(eng::GameObject* from, std::string_view path) {
  return from ? from->Find(path) : nullptr;
}

template <class T>
T* At(eng::GameObject* from, std::string_view path) {
  auto* object = Child(from, path);
  return object ? object->GetComponent<T>() : nullptr;
}

// The component of the `index`th child of the object at `path`.
template <class T>
T* AtChild(eng::GameObject* from, std::string_view path, int index) {
  auto* object = Child(from, path);
  auto* child = object ? object->GetChild(index) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

inline void SetScale(eng::GameObject* object, float scale) {
  if (object) object->rect().SetScale(scale);
}

inline eng::GameObject* SceneRoot(eng::GameObject& object) {
  eng::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return root;
}

// Shown at full scale, as the lobby shows its screens.
inline bool Shown(const eng::GameObject* object) { return object && object->rect().scale.x == 1; }

}  // namespace Lookup
