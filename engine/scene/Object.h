#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace eng {

// Base of everything a handle can point at. Destroyed objects stay allocated until the
// engine drops them at a safe point, but test as gone from then on.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() { TreeChanged(); }
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { TreeChanged(); }
  bool destroyed() const { return destroyed_; }

  // Moves whenever an object or component is made or freed, and whenever the tree's shape or
  // what is active or enabled in it changes: a walk kept from an unchanged version still holds.
  static std::uint64_t TreeVersion() { return treeVersion_.load(std::memory_order_relaxed); }
  static void TreeChanged() { treeVersion_.fetch_add(1, std::memory_order_relaxed); }

 protected:
  void markDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
  static inline std::atomic<std::uint64_t> treeVersion_{0};
};

// A weak handle: get() gives nullptr once the object is destroyed, so a field that outlives
// its target never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* raw) {
    if (raw) ptr_ = std::static_pointer_cast<T>(raw->shared_from_this());
  }
  T* get() const {
    auto p = ptr_.lock();
    return p && !p->destroyed() ? p.get() : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace eng
