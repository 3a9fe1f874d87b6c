#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

namespace eng {

// A node of the scene tree. Children and components are owned by their object; everything
// else holds raw pointers for the moment or Ref handles across frames.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  static std::shared_ptr<GameObject> Create(std::string name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  // Multiplies the opacity of everything drawn beneath this object.
  float alpha = 1;
  // Set: this object and what lies beneath it are drawn and hit-tested as a layer of their own,
  // above the rest of the root (order 0) when positive, beneath it when negative; ties keep
  // tree order. Unset: drawn in tree order within the enclosing layer.
  std::optional<int> sortingOrder;

  // Space. The world is the canvas, in units with y up from its bottom-left corner. An object's
  // position is where its pivot is; a local position is relative to the parent's pivot, in the
  // parent's own units (before the parent's scale and rotation), y up.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 local);
  // A point in this object's own space (from its pivot, before its scale and rotation) to the
  // world, and back: parent->InverseTransformPoint(p) is p in the parent's space.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Tree.
  GameObject* parent() const { return parent_; }
  GameObject* AddChild(std::string name);
  // Moves this object under another parent (nullptr is not allowed: use Destroy).
  void SetParent(GameObject* parent);
  int childCount() const;
  GameObject* GetChild(int index) const;  // nullptr when out of range
  int siblingIndex() const;
  void SetAsLastSibling();
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // A child path relative to this object, "a/b/c"; nullptr when any step is missing.
  GameObject* Find(std::string_view path) const;
  // First live object of this name anywhere beneath, depth first.
  GameObject* FindDeep(std::string_view name) const;
  std::string path() const;

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Visible: active, and neither it nor an ancestor hidden by scale 0.
  bool visibleInHierarchy() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (!child->destroyed())
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& child : children_)
      if (!child->destroyed()) child->GetComponentsInChildren(out);
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  void DestroyComponent(Component* component);

  // Destroys this object and everything beneath it: OnDisable (of what was enabled) and
  // OnDestroy run now, the memory goes at the next safe point of the frame. Destroying twice is
  // harmless.
  void Destroy();
  // A deep copy of this object's tree and components, placed under the given parent, awake if
  // that parent is live. A component whose Clone gives nullptr is left out with an error line;
  // copied events start without subscribers.
  GameObject* Clone(GameObject* parent) const;

  // Whether the object belongs to a loaded scene (its components have been or will be woken).
  bool inWorld() const { return inWorld_; }
  void SetInWorld(bool inWorld);
  // Removes destroyed children and components; the engine calls it at safe points.
  void Sweep();
  // Whether anything was destroyed since the last call (so the engine sweeps only then).
  static bool TakeDestroyedFlag();

 private:
  void attach(std::shared_ptr<Component> component);
  void wakeTree();
  void markWorld(bool inWorld);
  void notifyActive(bool becameActive);
  void destroyTree(bool wasActive);
  bool liveActive() const { return inWorld_ && activeInHierarchy(); }

  std::string name_;
  RectTransform rect_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool active_ = true;
  bool inWorld_ = false;
  static inline bool destroyedSinceSweep_ = false;
};

// Destroys an object's tree; tolerates null and already destroyed objects.
void Destroy(GameObject* object);

}  // namespace eng
