/*
 * Drives coroutines and timed calls from one Tick per frame. Start runs a routine to its first
 * wait and lists it; Tick resumes the entries whose wait is over, then runs the calls that are
 * due. Stopping and cancelling only empty or mark an entry, and the end of each Tick pass erases
 * those, because game code may call back in while a list is being walked. A per-owner index of
 * routine ids and call counts is kept in step with both lists, so that stopping an owner's work
 * needs no search through all routines.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
// Summed frame deltas can land just under a deadline: ten additions of 0.1 give slightly less than
// 1.0, which would cost one more frame.
constexpr double kEpsilon = 1e-9;

std::weak_ptr<const Object> weakOf(const Object* owner) {
  return owner ? std::weak_ptr<const Object>(owner->shared_from_this()) : std::weak_ptr<const Object>();
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

bool Scheduler::alive(const std::weak_ptr<const Object>& owner) {
  using Weak = std::weak_ptr<const Object>;
  // Tells a pointer that was never set from one that expired: only the first is equivalent to an
  // empty weak_ptr. Work without an owner thus counts as alive, while work whose owner was freed
  // does not.
  if (!owner.owner_before(Weak{}) && !Weak{}.owner_before(owner)) return true;
  auto p = owner.lock();
  return p && !p->destroyed();
}

RoutineId Scheduler::Start(const Object* owner, Routine routine) {
  Entry e{owner, weakOf(owner), routine.release()};
  if (!e.handle) return 0;
  const RoutineId id = next_++;
  // Runs before the entry is listed, so a routine that ends or throws before its first wait never
  // enters the maps and gives id 0.
  resume(e);
  if (!e.handle) return 0;
  routines_.emplace(id, std::move(e));
  owned_[owner].routines.insert(id);
  return id;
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
  // A routine that threw ends like a finished one: its error is logged, its frame destroyed, and
  // the empty handle tells the caller so.
  if (e.handle.done() || promise.error) {
    e.handle.destroy();
    e.handle = {};
    return;
  }
  arm(e);
}

// Both deadlines are set whatever the kind of wait; ready() picks the one that applies.
void Scheduler::arm(Entry& e) {
  const auto& wait = e.handle.promise().wait;
  e.startFrame = Time::frameCount();
  e.dueGame = Time::time() + wait.seconds;
  e.dueReal = Time::realtime() + wait.seconds;
}

bool Scheduler::ready(const Entry& e) const {
  // Each wait lasts until a later frame, even one of zero seconds or for a routine that has
  // already ended.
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

// A stopped entry stays listed, without its frame, until the next tick drops it: a routine may
// stop others while the tick walks the list.
void Scheduler::Stop(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  ++stopVisits_;
  // Emptied before the frame is destroyed: destructors of the routine's locals may call Stop with
  // the same id, and must find nothing left to destroy.
  auto handle = std::exchange(it->second.handle, {});
  if (!handle) return;
  forget(id, it->second.key);
  handle.destroy();
}

void Scheduler::StopAll(const Object* owner) {
  auto it = owned_.find(owner);
  if (it == owned_.end() || it->second.routines.empty()) return;
  // Taken out first: a routine's locals, destroyed here, may start or stop routines.
  const auto ids = std::exchange(it->second.routines, {});
  dropIfEmpty(owner);
  for (RoutineId id : ids) Stop(id);
}

void Scheduler::Release(const Object* owner) {
  StopAll(owner);
  CancelInvoke(owner, "");
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& entry) { return bool(entry.second.handle); }));
}

bool Scheduler::Running(RoutineId id) const {
  auto it = routines_.find(id);
  return it != routines_.end() && it->second.handle;
}

void Scheduler::forget(RoutineId id, const Object* key) {
  auto it = owned_.find(key);
  if (it == owned_.end()) return;
  it->second.routines.erase(id);
  dropIfEmpty(key);
}

void Scheduler::forgetCall(const Object* key) {
  auto it = owned_.find(key);
  if (it == owned_.end()) return;
  if (it->second.calls > 0) --it->second.calls;
  dropIfEmpty(key);
}

// A record must stay while either part is in use: CancelInvoke returns early for an owner without
// one, which would leave its calls running.
void Scheduler::dropIfEmpty(const Object* key) {
  auto it = owned_.find(key);
  if (it != owned_.end() && it->second.routines.empty() && it->second.calls == 0) owned_.erase(it);
}

void Scheduler::Invoke(const Object* owner, const std::string& name, double delay, double rate,
                       std::function<void()> call) {
  // Due in game time, so a pause holds it back. With delay 1 and rate 0.5, a call made at 10 is
  // due at 11, 11.5, 12 and so on.
  calls_.push_back({weakOf(owner), owner, name, Time::time() + std::max(0.0, delay), rate, std::move(call)});
  ++owned_[owner].calls;
}

// Only marks the calls. The owner's count drops when Tick erases them, but IsInvoking stops
// reporting them at once.
void Scheduler::CancelInvoke(const Object* owner, const std::string& name) {
  auto it = owned_.find(owner);
  if (it == owned_.end() || it->second.calls == 0) return;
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
  const RoutineId added = next_;
  for (auto it = routines_.begin(); it != routines_.end() && it->first < added; ++it) {
    Entry& entry = it->second;
    if (!entry.handle) continue;
    if (!alive(entry.owner)) {
      std::exchange(entry.handle, {}).destroy();
      continue;
    }
    if (!ready(entry)) continue;
    Entry e = std::move(entry);
    // Moving a coroutine handle only copies it, so the listed one is cleared by hand. Otherwise a
    // routine that stops itself would destroy the frame it is running in.
    entry.handle = {};
    resume(e);
    // A stop asked for by the routine itself found its entry empty: it runs on, still its owner's.
    if (e.handle) owned_[e.key].routines.insert(it->first);
    it->second = std::move(e);
  }
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->second.handle) {
      ++it;
      continue;
    }
    // Does nothing for a stopped routine, which Stop has already taken out of the index; it
    // matters for those that finished or lost their owner.
    forget(it->first, it->second.key);
    it = routines_.erase(it);
  }

  for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
    if (calls_[i].cancelled || !alive(calls_[i].owner)) {
      calls_[i].cancelled = true;
      continue;
    }
    if (Time::time() + kEpsilon < calls_[i].due) continue;
    auto call = calls_[i].call;  // the call may add entries and move the vector
    // Settled before the call runs, so a CancelInvoke made inside it is not undone. Stepping from
    // the due time, not from now, keeps the rhythm: due at 1.0 with rate 0.5 but run at 1.03, it
    // is next due at 1.5. A late call runs once per tick until it has caught up, and a rate of 0
    // becomes a step of 0.001.
    if (calls_[i].rate < 0)
      calls_[i].cancelled = true;
    else
      calls_[i].due += std::max(calls_[i].rate, 1e-3);
    call();
  }
  std::erase_if(calls_, [this](const Call& c) {
    if (c.cancelled) forgetCall(c.key);
    return c.cancelled;
  });
}

// next_ is not reset, so an id from before cannot match a routine started later.
void Scheduler::Clear() {
  for (auto& [id, e] : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  owned_.clear();
  calls_.clear();
}

}  // namespace eng
