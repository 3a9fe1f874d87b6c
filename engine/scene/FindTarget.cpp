#include "engine/scene/FindTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace {

// Every match counts, not only the first child of each name: the visible copy of a row may stand
// after its hidden template at any step of the path.
struct Search {
  std::string_view first;
  std::string_view rest;
  GameObject* anyMatch = nullptr;

  // The first visible object at `path` below `at`; remembers the first match of any kind.
  GameObject* Along(GameObject& at, std::string_view path) {
    if (path.empty()) {
      if (at.visibleInHierarchy()) return &at;
      if (!anyMatch) anyMatch = &at;
      return nullptr;
    }
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view next = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step.empty()) return nullptr;
    for (const auto& child : at.children())
      if (!child->destroyed() && child->name() == step)
        if (GameObject* found = Along(*child, next)) return found;
    return nullptr;
  }

  // The first visible match of the whole path from any object named `first` below `at`.
  GameObject* Below(const GameObject& at) {
    for (const auto& child : at.children()) {
      if (child->destroyed()) continue;
      if (child->name() == first)
        if (GameObject* found = Along(*child, rest)) return found;
      if (GameObject* found = Below(*child)) return found;
    }
    return nullptr;
  }
};

}  // namespace

GameObject* FindTarget(const SceneManager& scenes, std::string_view nameOrPath) {
  const auto slash = nameOrPath.find('/');
  Search search{nameOrPath.substr(0, slash), slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1)};
  if (search.first.empty() || (slash != std::string_view::npos && search.rest.empty())) return nullptr;
  for (const GameObject* root : {scenes.sceneRoot(), scenes.persistentRoot()})
    if (GameObject* found = search.Below(*root)) return found;
  return search.anyMatch;
}

}  // namespace eng
