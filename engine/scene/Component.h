#pragma once
#include <functional>
#include <string>

#include "engine/scene/LookHash.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {

class GameObject;

// A behaviour on a GameObject. The engine calls Awake when the object first becomes active in
// a loaded scene, Start before the first Update (only while enabled and active), Update every
// frame, OnDisable when it stops being active and enabled (also on destruction, before
// OnDestroy), OnDestroy once when the object or component is destroyed.
class Component : public Object {
 protected:
  // For components that support cloning: return CloneAs<MyType>(*this).
  template <class T>
  static std::shared_ptr<Component> CloneAs(const T& self) {
    return std::make_shared<T>(self);
  }


 public:
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Every frame while active and enabled. A component that does not override it is left out of
  // the frame's walk after its first call, so an override must not call this one.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Broadcast to every live component when the app goes to the background and back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Adds every field of this component that the drawing reads, so that a change to any of
  // them gets the next frame drawn. Components that draw nothing add nothing.
  virtual void AddLook(LookHash& /*look*/) const {}
  // A copy for GameObject::Clone (return CloneAs<MyType>(*this)); the default, nullptr, makes
  // cloning an object with this component log an error and leave it out.
  virtual std::shared_ptr<Component> Clone() const { return nullptr; }

  GameObject& gameObject() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines and delayed calls run in the frame loop and end with this component.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  void Invoke(const std::string& name, double delay, std::function<void()> call);
  void InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  // ownerActive: its object was active in a loaded scene until this destruction.
  void destroyNow(bool ownerActive);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool updates_ = true;
};

}  // namespace eng
