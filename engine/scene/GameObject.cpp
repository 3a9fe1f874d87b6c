/*
 * Keeps the scene tree and wakes, disables and destroys what hangs on it. A parent owns its
 * children through shared pointers and they point back raw. The inWorld_ flag and activity up to
 * the root together decide whether components get their callbacks. Destruction has two steps:
 * objects are marked and their callbacks run at once, but they stay in the lists until Sweep, so
 * lookups have to pass over destroyed entries.
 */
#include "engine/scene/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/ui/Placement.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name) { return std::make_shared<GameObject>(std::move(name)); }

GameObject* GameObject::AddChild(std::string name) {
  auto child = Create(std::move(name));
  child->parent_ = this;
  children_.push_back(child);
  if (inWorld_) child->SetInWorld(true);
  return child.get();
}

void GameObject::SetParent(GameObject* parent) {
  if (!parent || parent == parent_ || destroyed()) return;
  for (auto* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Holds the object alive while no list does: erasing it from the old parent may drop the last
  // owner.
  std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
  bool wasActive = activeInHierarchy();
  if (parent_) std::erase_if(parent_->children_, [this](auto& c) { return c.get() == this; });
  parent_ = parent;
  parent->children_.push_back(self);
  TreeChanged();
  if (parent->inWorld_ && !inWorld_) SetInWorld(true);
  if (wasActive != activeInHierarchy()) notifyActive(!wasActive);
}

namespace {

std::string TypeName(const Component& c) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(c).name();
}

// The pivot of a placed rectangle, in its layout space (y down).
Vec2 pivotPoint(const Placement& at, const RectTransform& t) {
  // The pivot counts y from the bottom, the rectangle from the top: with height 40, pivot y 0.25
  // lies 30 down.
  return {at.rect.x + t.pivot.x * at.rect.w, at.rect.y + (1 - t.pivot.y) * at.rect.h};
}

}  // namespace

Vec2 GameObject::TransformPoint(Vec2 local) const {
  Vec2 canvas = CurrentCanvas();
  Placement at = Placement::Of(*this, canvas);
  // y is flipped twice, into layout space and back out: on a canvas 600 high, screen y 450 is
  // world y 150.
  Vec2 screen = at.toScreen.Apply(pivotPoint(at, rect_) + Vec2{local.x, -local.y});
  return {screen.x, canvas.y - screen.y};
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
  Vec2 canvas = CurrentCanvas();
  Placement at = Placement::Of(*this, canvas);
  Vec2 layout = at.toScreen.Inverse().Apply({world.x, canvas.y - world.y}) - pivotPoint(at, rect_);
  return {layout.x, -layout.y};
}

Vec2 GameObject::position() const { return TransformPoint({}); }

void GameObject::SetPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Vec2 GameObject::localPosition() const { return parent_ ? parent_->InverseTransformPoint(position()) : position(); }

// The pivot moves one for one with the anchored position inside the parent's space.
void GameObject::SetLocalPosition(Vec2 local) { rect_.anchoredPosition = rect_.anchoredPosition + (local - localPosition()); }

int GameObject::childCount() const {
  return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](auto& c) { return !c->destroyed(); }));
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0) return nullptr;
  // Destroyed children use up no index: among live, destroyed, live, index 1 gives the third.
  for (auto& c : children_)
    if (!c->destroyed() && index-- == 0) return c.get();
  return nullptr;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  int i = 0;
  for (auto& c : parent_->children_) {
    if (c.get() == this) return i;
    if (!c->destroyed()) ++i;
  }
  return 0;
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // Keeps the order of the others: moving b in a, b, c, d gives a, c, d, b.
  if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
  TreeChanged();
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (at && !path.empty()) {
    auto slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    // Follows only the first live child of each name and does not go back to try a second one.
    for (auto& c : at->children_)
      if (!c->destroyed() && c->name_ == step) {
        next = c.get();
        break;
      }
    at = next;
  }
  return at == this || destroyed() ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroyed()) continue;
    if (c->name_ == name) return c.get();
    if (auto* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  // The root's name is left out, so the result can be given to the root's Find; only the root
  // itself gives its own name.
  for (auto* at = parent_; at && at->parent_; at = at->parent_) p = at->name_ + "/" + p;
  return p;
}

bool GameObject::activeInHierarchy() const {
  for (auto* at = this; at; at = at->parent_)
    if (!at->active_ || at->destroyed()) return false;
  return true;
}

bool GameObject::visibleInHierarchy() const {
  for (auto* at = this; at; at = at->parent_)
    if (!at->active_ || at->destroyed() || at->rect_.hidden()) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active || destroyed()) return;
  // Under an inactive parent both answers are false, so the flag changes with no callbacks.
  bool was = activeInHierarchy();
  active_ = active;
  TreeChanged();
  if (was != activeInHierarchy()) notifyActive(!was);
}

void GameObject::notifyActive(bool becameActive) {
  if (!inWorld_) return;
  if (becameActive) {
    wakeTree();
    return;
  }
  // Walks a copy, since a callback may add to the list; the copied pointers also keep the entries
  // alive.
  for (auto& c : std::vector(components_))
    if (c->awoken_ && c->enabled_ && !c->destroyed()) c->OnDisable();
  for (auto& child : std::vector(children_))
    if (child->active_ && !child->destroyed()) child->notifyActive(false);
}

// Wakes (and enables) every component of an active subtree that has not woken yet.
void GameObject::wakeTree() {
  if (!inWorld_ || !activeInHierarchy()) return;
  for (auto& c : std::vector(components_)) {
    if (c->destroyed()) continue;
    if (!c->awoken_) {
      // Set before the call, so that a wake started from inside Awake does not call it again.
      c->awoken_ = true;
      c->Awake();
    }
    // Asked afresh, as Awake may have disabled or destroyed the component or switched its object
    // off.
    if (c->enabled_ && !c->destroyed() && activeInHierarchy()) c->OnEnable();
  }
  for (auto& child : std::vector(children_))
    if (child->active_ && !child->destroyed()) child->wakeTree();
}

void GameObject::SetInWorld(bool inWorld) {
  if (inWorld_ == inWorld) return;
  // The whole subtree is marked before anything wakes, so children added from an Awake count as in
  // the world at once.
  markWorld(inWorld);
  if (inWorld && (!parent_ || parent_->activeInHierarchy())) wakeTree();
}

void GameObject::markWorld(bool inWorld) {
  inWorld_ = inWorld;
  for (auto& child : children_) child->markWorld(inWorld);
}

void GameObject::attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  TreeChanged();
  if (inWorld_ && activeInHierarchy()) {
    component->awoken_ = true;
    component->Awake();
    if (component->enabled_ && !component->destroyed()) component->OnEnable();
  }
}

void GameObject::DestroyComponent(Component* component) {
  for (auto& c : components_)
    if (c.get() == component) {
      c->destroyNow(liveActive());
      destroyedSinceSweep_ = true;
    }
}

void GameObject::Destroy() {
  if (destroyed()) return;
  // Read before anything is marked, since a destroyed object no longer counts as active.
  destroyTree(liveActive());
}

bool GameObject::TakeDestroyedFlag() { return std::exchange(destroyedSinceSweep_, false); }

void GameObject::destroyTree(bool wasActive) {
  // Marked first, so that a Destroy of the same object from a callback returns at once.
  markDestroyed();
  destroyedSinceSweep_ = true;
  for (auto& c : std::vector(components_)) c->destroyNow(wasActive);
  // A child that was switched off passes false on, so its components get no OnDisable.
  for (auto& child : std::vector(children_))
    if (!child->destroyed()) child->destroyTree(wasActive && child->active_);
}

GameObject* GameObject::Clone(GameObject* parent) const {
  if (!parent) return nullptr;
  GameObject* copy = parent->AddChild(name_);
  copy->inWorld_ = false;  // wake only once the whole copy stands
  copy->rect_ = rect_;
  copy->alpha = alpha;
  copy->sortingOrder = sortingOrder;
  copy->active_ = active_;
  for (auto& c : components_) {
    if (c->destroyed()) continue;
    auto dup = c->Clone();
    if (!dup) {
      LogError("clone of " + path() + " leaves out its " + TypeName(*c) + ": that component cannot be cloned");
      continue;
    }
    dup->owner_ = copy;
    // The copy constructor brought the flags of the source along; left set, they would keep Awake
    // from the copy.
    dup->awoken_ = dup->started_ = false;
    copy->components_.push_back(std::move(dup));
  }
  for (auto& child : children_)
    if (!child->destroyed()) child->Clone(copy);
  copy->inWorld_ = false;
  // SetInWorld returns early when the flag is already right, so it had to be false for the copy to
  // wake.
  if (parent->inWorld_) copy->SetInWorld(true);
  return copy;
}

void GameObject::Sweep() {
  TreeChanged();
  // Here the list lets go of the destroyed ones, which frees those no one else holds.
  std::erase_if(components_, [](auto& c) { return c->destroyed(); });
  std::erase_if(children_, [](auto& c) { return c->destroyed(); });
  for (auto& child : children_) child->Sweep();
}

void Destroy(GameObject* object) {
  if (object) object->Destroy();
}

}  // namespace eng
