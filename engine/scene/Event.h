#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of subscribers called in subscription order. Unsubscribing during Raise is safe.
template <class... Args>
class Event {
 public:
  using Id = int;
  Id Subscribe(std::function<void(Args...)> fn) {
    handlers_.push_back({++last_, std::move(fn)});
    return last_;
  }
  void Unsubscribe(Id id) {
    for (auto& h : handlers_)
      if (h.id == id) h.fn = nullptr;
  }
  void Raise(Args... args) {
    auto snapshot = handlers_;
    for (auto& h : snapshot)
      if (h.fn && stillSubscribed(h.id)) h.fn(args...);
    std::erase_if(handlers_, [](const Handler& h) { return !h.fn; });
  }
  std::size_t count() const {
    std::size_t n = 0;
    for (auto& h : handlers_) n += h.fn ? 1 : 0;
    return n;
  }
  void Clear() { handlers_.clear(); }

 private:
  struct Handler {
    Id id;
    std::function<void(Args...)> fn;
  };
  bool stillSubscribed(Id id) const {
    for (auto& h : handlers_)
      if (h.id == id) return static_cast<bool>(h.fn);
    return false;
  }
  std::vector<Handler> handlers_;
  Id last_ = 0;
};

}  // namespace eng
