/*
 * Switches a component on and off, ends it, and passes its routines and delayed calls to the
 * engine's scheduler. OnEnable and OnDisable go out only for a component that has had Awake; for
 * one not yet woken, GameObject calls OnEnable itself after Awake.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Component::SetEnabled(bool on) {
  if (enabled_ == on || destroyed()) return;
  enabled_ = on;
  TreeChanged();
  // Under an inactive object only the flag changes; wakeTree reads it when the object comes back.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  if (on)
    OnEnable();
  else
    OnDisable();
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed() && owner_->activeInHierarchy(); }

void Component::destroyNow(bool ownerActive) {
  if (destroyed()) return;
  // ownerActive is handed in because destroyTree marks the object first, after which
  // activeInHierarchy() is false.
  bool wasEnabled = awoken_ && enabled_ && ownerActive;
  markDestroyed();  // first, so that nothing called from here disables or destroys it again
  if (wasEnabled) OnDisable();
  if (awoken_) OnDestroy();
  // Its routines end now, while what they refer to still stands.
  if (Engine::Exists()) Engine::Get().scheduler().Release(this);
}

RoutineId Component::StartCoroutine(Routine routine) { return Engine::Get().scheduler().Start(this, std::move(routine)); }

void Component::StopCoroutine(RoutineId id) { Engine::Get().scheduler().Stop(id); }

void Component::StopAllCoroutines() { Engine::Get().scheduler().StopAll(this); }

void Component::Invoke(const std::string& name, double delay, std::function<void()> call) {
  // The -1 stands where InvokeRepeating gives its rate.
  Engine::Get().scheduler().Invoke(this, name, delay, -1, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> call) {
  Engine::Get().scheduler().Invoke(this, name, delay, rate, std::move(call));
}

void Component::CancelInvoke(const std::string& name) { Engine::Get().scheduler().CancelInvoke(this, name); }

void Component::CancelInvoke() { Engine::Get().scheduler().CancelInvoke(this, ""); }

bool Component::IsInvoking(const std::string& name) const { return Engine::Get().scheduler().IsInvoking(this, name); }

}  // namespace eng
