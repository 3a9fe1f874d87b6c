/*
 * Keeps builder functions by path and turns one into a new object tree on request; a failed lookup
 * or parent check is logged before anything is built.
 */
#include "engine/scene/Prefabs.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

// A path registered twice keeps the later builder.
void Prefabs::Register(const std::string& path, Builder builder) { builders_[path] = std::move(builder); }

bool Prefabs::Has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

GameObject* Prefabs::Instantiate(std::string_view path, GameObject* parent) const {
  auto found = builders_.find(path);
  if (found == builders_.end() || !parent || parent->destroyed()) {
    LogError("prefab \"" + std::string(path) + "\" " + (found == builders_.end() ? "is not registered" : "has no parent"));
    return nullptr;
  }
  // "a/b/chip" gives the name "chip"; a path without a slash is used whole.
  auto slash = path.rfind('/');
  auto object = GameObject::Create(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  found->second(*object);  // built before it joins the scene, so it wakes whole
  object->SetParent(parent);
  return object.get();
}

}  // namespace eng
