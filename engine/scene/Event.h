#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

// A list of subscribers called in subscription order. A subscription may belong to an owner
// object: once the owner is destroyed it is no longer called, and it is dropped. Subscribing,
// unsubscribing and destroying owners during Raise are safe: a subscriber added during a raise
// is first called by the next one; one removed, or whose owner went, is not called again.
// A copy starts with no subscribers (a cloned button does not call its template's handlers).
template <class... Args>
class Event {
 public:
  using Id = int;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }  // keeps its own subscribers
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Id Subscribe(std::function<void(Args...)> fn) { return add({}, false, std::move(fn)); }
  // Owned: the owner's destruction ends the subscription (static events of a board's squares).
  Id Subscribe(const Object* owner, std::function<void(Args...)> fn) {
    return add(owner ? owner->weak_from_this() : std::weak_ptr<const Object>(), true, std::move(fn));
  }
  void Unsubscribe(Id id) {
    for (auto& h : handlers_)
      if (h->id == id) h->removed = true;
    dropRemoved();
  }
  // Every subscription the owner made.
  void Unsubscribe(const Object* owner) {
    for (auto& h : handlers_)
      if (h->owned && h->owner.lock().get() == owner) h->removed = true;
    dropRemoved();
  }
  // Calls the subscribers there were when it began; each is held while it runs, since it may
  // unsubscribe itself or subscribe others meanwhile.
  void Raise(Args... args) {
    ++raising_;
    for (std::size_t i = 0, n = handlers_.size(); i < n && i < handlers_.size(); ++i) {
      std::shared_ptr<Handler> h = handlers_[i];
      if (h->live()) h->fn(args...);
    }
    --raising_;
    dropRemoved();
  }
  std::size_t count() const {
    std::size_t n = 0;
    for (auto& h : handlers_) n += h->live() ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& h : handlers_) h->removed = true;
    dropRemoved();
  }

 private:
  struct Handler {
    Id id;
    std::weak_ptr<const Object> owner;
    bool owned;
    std::function<void(Args...)> fn;
    bool removed = false;
    bool live() const {
      if (removed || !fn) return false;
      if (!owned) return true;
      auto o = owner.lock();
      return o && !o->destroyed();
    }
  };
  Id add(std::weak_ptr<const Object> owner, bool owned, std::function<void(Args...)> fn) {
    handlers_.push_back(std::make_shared<Handler>(Handler{++last_, std::move(owner), owned, std::move(fn)}));
    return last_;
  }
  // Outside a raise the list holds only live subscribers; during one, removal only marks them.
  void dropRemoved() {
    if (!raising_) std::erase_if(handlers_, [](const auto& h) { return !h->live(); });
  }
  std::vector<std::shared_ptr<Handler>> handlers_;
  Id last_ = 0;
  int raising_ = 0;
};

}  // namespace eng
