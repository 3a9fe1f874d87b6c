#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/time/Routine.h"

namespace eng {

class Object;

// Runs routines and delayed calls in the frame loop. Each belongs to an owner and ends when
// the owner is destroyed (a component's at once, as a scene unloads; any other's at the next
// tick). Stopping one routine, or all of an owner's, costs what is stopped, not what runs.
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
  // Routines looked at by Stop, StopAll and Release so far: what stopping costs, for tests.
  std::uint64_t stopVisits() const { return stopVisits_; }

 private:
  struct Entry {
    const Object* key;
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
  // What an owner has: its routines, and how many of its delayed calls are listed.
  struct Owned {
    std::unordered_set<RoutineId> routines;
    std::size_t calls = 0;
  };
  bool ready(const Entry& e) const;
  void resume(Entry& e);
  void arm(Entry& e);
  void forget(RoutineId id, const Object* key);
  void forgetCall(const Object* key);
  void dropIfEmpty(const Object* key);
  static bool alive(const std::weak_ptr<const Object>& owner);

  // By id, which is also the order they started in.
  std::map<RoutineId, Entry> routines_;
  std::unordered_map<const Object*, Owned> owned_;
  std::vector<Call> calls_;
  RoutineId next_ = 1;
  std::uint64_t stopVisits_ = 0;
};

}  // namespace eng
