/*
 * Steps coroutines and timed calls once per Tick, routines first. Start runs a routine to its
 * first wait and stores it only if it is unfinished; after each resume, arm records when the wait
 * ends and ready tests that on later ticks. Stopping or cancelling only marks an entry, by a null
 * handle or a flag, and Tick erases marked entries after each loop, so callbacks may stop others
 * without shifting the indices in use.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
// Sums of frame deltas can fall short by rounding: ten steps of 0.1 give just under 1, and a
// one-second wait would slip a frame.
constexpr double kEpsilon = 1e-9;

std::weak_ptr<const Object> weakOf(const Object* owner) {
  return owner ? std::weak_ptr<const Object>(owner->shared_from_this()) : std::weak_ptr<const Object>();
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

bool Scheduler::alive(const std::weak_ptr<const Object>& owner) {
  using Weak = std::weak_ptr<const Object>;
  // Neither ordering before an empty weak_ptr means no owner was ever set; an expired owner still
  // has its control block, so it goes on to the lock below and fails.
  if (!owner.owner_before(Weak{}) && !Weak{}.owner_before(owner)) return true;
  auto p = owner.lock();
  return p && !p->destroyed();
}

// Returns 0 for an empty routine or one that ended in its first run; real ids start at 1.
RoutineId Scheduler::Start(const Object* owner, Routine routine) {
  Entry e{next_++, weakOf(owner), routine.release()};
  if (!e.handle) return 0;
  resume(e);
  if (!e.handle) return 0;
  routines_.push_back(std::move(e));
  return routines_.back().id;
}

void Scheduler::resume(Entry& e) {
  e.handle.resume();
  auto& promise = e.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      LogError(std::string("routine failed: ") + ex.what());
    } catch (...) {
      LogError("routine failed");
    }
  }
  if (e.handle.done() || promise.error) {
    e.handle.destroy();
    // The null handle is how Start and Tick learn that the routine ended.
    e.handle = {};
    return;
  }
  arm(e);
}

void Scheduler::arm(Entry& e) {
  const auto& wait = e.handle.promise().wait;
  e.startFrame = Time::frameCount();
  e.dueGame = Time::time() + wait.seconds;
  e.dueReal = Time::realtime() + wait.seconds;
}

bool Scheduler::ready(const Entry& e) const {
  // Even a zero-second wait lasts until a later frame.
  if (Time::frameCount() <= e.startFrame) return false;
  const auto& wait = e.handle.promise().wait;
  switch (wait.kind) {
    case WaitSpec::Kind::NextFrame: return true;
    case WaitSpec::Kind::GameSeconds: return Time::time() + kEpsilon >= e.dueGame;
    case WaitSpec::Kind::RealSeconds: return Time::realtime() + kEpsilon >= e.dueReal;
    case WaitSpec::Kind::Routine: return !Running(wait.routine);
  }
  return true;
}

void Scheduler::Stop(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
}

void Scheduler::StopAll(const Object* owner) {
  for (auto& e : routines_)
    if (e.handle && e.owner.lock().get() == owner) {
      e.handle.destroy();
      e.handle = {};
    }
}

void Scheduler::Release(const Object* owner) {
  StopAll(owner);
  CancelInvoke(owner, "");
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const Entry& e) { return e.handle; }));
}

bool Scheduler::Running(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id && e.handle; });
}

void Scheduler::Invoke(const Object* owner, const std::string& name, double delay, double rate,
                       std::function<void()> call) {
  calls_.push_back({weakOf(owner), owner, name, Time::time() + std::max(0.0, delay), rate, std::move(call)});
}

void Scheduler::CancelInvoke(const Object* owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.key == owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Object* owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.key == owner && c.name == name && alive(c.owner);
  });
}

void Scheduler::Tick() {
  // Entries added while resuming wait for the next frame.
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    if (!routines_[i].handle) continue;
    if (!alive(routines_[i].owner)) {
      routines_[i].handle.destroy();
      routines_[i].handle = {};
      continue;
    }
    if (!ready(routines_[i])) continue;
    // The body may start routines and grow the vector, so the entry runs from a local. The slot's
    // handle is cleared by hand because moving a coroutine_handle leaves the source set.
    Entry e = std::move(routines_[i]);
    routines_[i].handle = {};
    resume(e);
    routines_[i] = std::move(e);
  }
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });

  for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
    if (calls_[i].cancelled || !alive(calls_[i].owner)) {
      calls_[i].cancelled = true;
      continue;
    }
    if (Time::time() + kEpsilon < calls_[i].due) continue;
    auto call = calls_[i].call;  // the call may add entries and move the vector
    // Settled before the call runs, so a CancelInvoke inside it isn't overwritten. The next due
    // counts from the last due: 1.0 with rate 0.5 gives 1.5 even if the tick came at 1.03.
    if (calls_[i].rate < 0)
      calls_[i].cancelled = true;
    else
      calls_[i].due += std::max(calls_[i].rate, 1e-3);
    call();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::Clear() {
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  calls_.clear();
}

}  // namespace eng
