#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace eng {

class Object;

// Runs routines and delayed calls in the frame loop. Each belongs to an owner and ends when
// the owner is destroyed (a component's at once, as a scene unloads; any other's at the next
// tick).
class Scheduler {
 public:
  ~Scheduler();

  RoutineId Start(const Object* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Object* owner);
  // Ends the owner's routines and delayed calls.
  void Release(const Object* owner);
  bool Running(RoutineId id) const;

  void Invoke(const Object* owner, const std::string& name, double delay, double rate, std::function<void()> call);
  void CancelInvoke(const Object* owner, const std::string& name);  // empty name: all of the owner's
  bool IsInvoking(const Object* owner, const std::string& name) const;

  // Resumes what is due. Called once per frame after Update.
  void Tick();
  void Clear();
  // Routines still to run.
  std::size_t routineCount() const;

 private:
  struct Entry {
    RoutineId id;
    std::weak_ptr<const Object> owner;  // empty: owned by the engine itself
    Routine::Handle handle;
    double dueGame = 0, dueReal = 0;
    std::uint64_t startFrame = 0;
  };
  struct Call {
    std::weak_ptr<const Object> owner;
    const Object* key;
    std::string name;
    double due, rate;  // rate < 0: once
    std::function<void()> call;
    bool cancelled = false;
  };
  bool ready(const Entry& e) const;
  void resume(Entry& e);  // false when finished
  void arm(Entry& e);
  static bool alive(const std::weak_ptr<const Object>& owner);

  std::vector<Entry> routines_;
  std::vector<Call> calls_;
  RoutineId next_ = 1;
};

}  // namespace eng
