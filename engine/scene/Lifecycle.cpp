#include "engine/scene/Lifecycle.h"

#include "engine/scene/GameObject.h"

namespace eng {

namespace {

void collect(GameObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || object.destroyed()) return;
  for (auto& c : object.components())
    if (c->enabled() && !c->destroyed()) out.push_back(c.get());
  for (auto& child : object.children()) collect(*child, out);
}

}  // namespace

const std::vector<Component*>& Lifecycle::live(const std::vector<GameObject*>& roots) {
  if (gathered_ && version_ == Object::TreeVersion() && roots_ == roots) return live_;
  live_.clear();
  allStarted_ = false;
  for (auto* root : roots) collect(*root, live_);
  roots_ = roots;
  version_ = Object::TreeVersion();
  gathered_ = true;
  return live_;
}

void Lifecycle::Start(const std::vector<GameObject*>& roots) {
  // The pointers stay valid: destroyed components are only swept after the frame's updates.
  const auto& components = live(roots);
  if (allStarted_) return;  // nothing new since the last pass: it runs twice a frame
  bool all = true;
  for (auto* c : components) {
    if (c->started_) continue;
    if (c->awoken_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    } else {
      all = false;
    }
  }
  allStarted_ = all;
}

void Lifecycle::Update(const std::vector<GameObject*>& roots) {
  Start(roots);
  const auto& components = live(roots);
  for (auto* c : components)
    if (c->updates_ && c->started_ && c->isActiveAndEnabled()) c->Update();
}

// Its own list: a pause may come while a frame's update walks the kept one.
void Lifecycle::BroadcastPause(const std::vector<GameObject*>& roots, bool paused) {
  std::vector<Component*> components;
  for (auto* root : roots) collect(*root, components);
  for (auto* c : components)
    if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

}  // namespace eng
