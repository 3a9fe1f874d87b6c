#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"

template <class Signature>
class ScreenSlot;

// A handler that belongs to a screen of a higher layer (shell, a game). The dispatcher below
// calls the slot; the screen's layer binds it when that screen lands. An unbound slot logs the
// call as not handled and gives a default result (an empty routine starts nothing).
template <class R, class... A>
class ScreenSlot<R(A...)> {
 public:
  using Fn = std::function<R(A...)>;

  explicit ScreenSlot(const char* name) : name_(name) {}
  const char* name() const { return name_; }

  void Bind(Fn fn) { fn_ = std::move(fn); }
  void Unbind() { fn_ = nullptr; }
  bool bound() const { return static_cast<bool>(fn_); }

  // Calls `method` on the live `Controller::Inst`; while that screen is not loaded the call is
  // dropped with a log line.
  template <class Controller>
  void BindInst(R (Controller::*method)(A...)) {
    // A routine of a controller run elsewhere would outlive its screen: bind a function that
    // looks the controller up again after each wait instead.
    static_assert(!std::is_same_v<R, eng::Routine>, "bind routines with Bind");
    Bind([name = name_, method](A... args) -> R {
      Controller* inst = Controller::Inst;
      if (!inst || inst->destroyed()) {
        eng::LogWarning(std::string(name) + ": screen not loaded, event dropped");
        return R();
      }
      return (inst->*method)(std::forward<A>(args)...);
    });
  }

  R operator()(A... args) const {
    if (!fn_) {
      eng::LogInfo(std::string("not handled: ") + name_);
      return R();
    }
    return fn_(std::forward<A>(args)...);
  }

 private:
  const char* name_;
  Fn fn_;
};
