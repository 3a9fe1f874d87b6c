/*
 * Keeps two object trees, the current scene and a persistent one, and swaps the first on request.
 * Builder functions are stored by name; LoadScene only records which one is wanted, and
 * ApplyPending later tears down the old tree, builds the new one and raises the change event. Both
 * roots are made in the constructor and replaced by Clear, so the other methods use them without a
 * check.
 */
#include "engine/scene/SceneManager.h"

#include "engine/platform/Log.h"

namespace eng {

SceneManager::SceneManager() {
  persistent_ = makeRoot("DontDestroyOnLoad");
  persistent_->SetInWorld(true);
  scene_ = makeRoot("");
  scene_->SetInWorld(true);
}

std::shared_ptr<GameObject> SceneManager::makeRoot(const std::string& name) const {
  auto root = GameObject::Create(name);
  root->rect().Fill();
  return root;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

// Either side of an alias pair counts: with alias "a" for "b", unregistering "a" or "b" removes
// the pair, so none is left pointing at the erased builder.
void SceneManager::Unregister(const std::string& name) {
  builders_.erase(name);
  std::erase_if(aliases_, [&](const auto& entry) { return entry.first == name || entry.second == name; });
}

void SceneManager::Alias(const std::string& alias, const std::string& name) { aliases_[alias] = name; }

bool SceneManager::Has(const std::string& name) const {
  return builders_.count(name) || aliases_.count(name);
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (auto& [name, builder] : builders_) out.push_back(name);
  return out;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    LogError("no scene named \"" + name + "\"");
    return;
  }
  // A second request before ApplyPending replaces the first.
  pending_ = name;
}

bool SceneManager::ApplyPending() {
  if (pending_.empty()) return false;
  // Emptied before the builder runs, so a LoadScene made by the builder is kept for the next
  // ApplyPending.
  std::string name = std::exchange(pending_, {});
  auto alias = aliases_.find(name);
  const Builder& build = builders_.at(alias != aliases_.end() ? alias->second : name);

  std::string old = active_;
  scene_->Destroy();
  scene_->Sweep();
  scene_ = makeRoot(name);
  active_ = name;
  ++loads_;
  build(*scene_);
  scene_->SetInWorld(true);  // wakes the new scene's components in tree order
  LogInfo("scene loaded: " + name);
  activeSceneChanged.Raise(old, name);
  return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  // Only a direct child of the persistent root is left where it is; one nested deeper is moved up
  // to the root.
  if (!object || object->destroyed() || object->parent() == persistent_.get()) return;
  object->SetParent(persistent_.get());
}

GameObject* SceneManager::Find(std::string_view nameOrPath) const {
  for (auto* root : {scene_.get(), persistent_.get()}) {
    if (nameOrPath.find('/') != std::string_view::npos) {
      if (auto* found = root->Find(nameOrPath)) return found;
    } else if (auto* found = root->FindDeep(nameOrPath)) {
      return found;
    }
  }
  return nullptr;
}

void SceneManager::SetCanvasSize(Vec2 size) { canvas_ = size; }

// Builders, aliases, canvas size and load count are kept, and activeSceneChanged is not raised.
void SceneManager::Clear() {
  scene_->Destroy();
  persistent_->Destroy();
  scene_->Sweep();
  persistent_->Sweep();
  scene_ = makeRoot("");
  persistent_ = makeRoot("DontDestroyOnLoad");
  scene_->SetInWorld(true);
  persistent_->SetInWorld(true);
  active_.clear();
  pending_.clear();
}

}  // namespace eng
