#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"

class SlotTable;

// What the install check and the tests need of every slot, whatever its signature. A slot lives
// in one table for good, so it is neither copied nor moved.
class SlotBase {
 public:
  SlotBase(SlotTable& table, const char* name);
  SlotBase(const SlotBase&) = delete;
  SlotBase& operator=(const SlotBase&) = delete;

  const char* name() const { return name_; }
  virtual bool bound() const = 0;
  virtual void Unbind() = 0;

 protected:
  ~SlotBase() = default;

 private:
  const char* name_;
};

// Every slot of one layer's screens (the shell's, one game's), in declaration order. The
// install check reads it; tests start from a clean state with UnbindEveryTable.
class SlotTable {
 public:
  explicit SlotTable(const char* layer);
  ~SlotTable();
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  const char* layer() const { return layer_; }
  void Add(SlotBase& slot) { slots_.push_back(&slot); }
  const std::vector<SlotBase*>& slots() const { return slots_; }
  bool AnyBound() const;
  std::vector<std::string> Unbound() const;
  void UnbindAll();

  static void UnbindEveryTable();

 private:
  static std::vector<SlotTable*>& All();

  const char* layer_;
  std::vector<SlotBase*> slots_;
};

template <class Signature>
class ScreenSlot;

// A handler that belongs to a screen of a higher layer (shell, a game). The dispatcher below
// calls the slot; the screen's layer binds it at install. An unbound slot logs the call as not
// handled and gives a default result.
template <class R, class... A>
class ScreenSlot<R(A...)> final : public SlotBase {
 public:
  using Fn = std::function<R(A...)>;

  ScreenSlot(SlotTable& table, const char* name) : SlotBase(table, name) {}

  void Bind(Fn fn) { fn_ = std::move(fn); }
  void Unbind() override { fn_ = nullptr; }
  bool bound() const override { return static_cast<bool>(fn_); }

  // Calls `method` on the live `Controller::Inst`; while that screen is not loaded the call is
  // dropped with a log line.
  template <class Controller>
  void BindInst(R (Controller::*method)(A...)) {
    Bind([name = name(), method](A... args) -> R {
      Controller* inst = Live<Controller>(name);
      return inst ? (inst->*method)(std::forward<A>(args)...) : R();
    });
  }

  // Starts `routine` on the live `Controller::Inst`, so that it ends with that screen.
  template <class Controller>
  void BindRoutine(eng::Routine (Controller::*routine)(std::decay_t<A>...)) {
    static_assert(std::is_void_v<R>, "a routine slot gives nothing back");
    Bind([name = name(), routine](A... args) {
      if (Controller* inst = Live<Controller>(name)) inst->StartCoroutine((inst->*routine)(std::forward<A>(args)...));
    });
  }

  R operator()(A... args) const {
    if (!fn_) {
      eng::LogInfo(std::string("not handled: ") + name());
      return R();
    }
    return fn_(std::forward<A>(args)...);
  }

 private:
  template <class Controller>
  static Controller* Live(const char* name) {
    Controller* inst = Controller::Inst;
    if (inst && !inst->destroyed()) return inst;
    eng::LogWarning(std::string(name) + ": screen not loaded, event dropped");
    return nullptr;
  }

  Fn fn_;
};
