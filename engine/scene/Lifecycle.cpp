#include "engine/scene/Lifecycle.h"

#include "engine/scene/GameObject.h"

namespace eng {

void Lifecycle::collect(GameObject& object) {
  if (!object.activeSelf() || object.destroyed()) return;
  for (auto& c : object.components())
    if (c->enabled() && !c->destroyed()) live_.push_back(c.get());
  for (auto& child : object.children()) collect(*child);
}

void Lifecycle::Update(const std::vector<GameObject*>& roots) {
  live_.clear();
  for (auto* root : roots) collect(*root);
  // The pointers stay valid: destroyed components are only swept after the frame's updates.
  for (auto* c : live_)
    if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  for (auto* c : live_)
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
}

void Lifecycle::BroadcastPause(const std::vector<GameObject*>& roots, bool paused) {
  live_.clear();
  for (auto* root : roots) collect(*root);
  for (auto* c : live_)
    if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

}  // namespace eng
