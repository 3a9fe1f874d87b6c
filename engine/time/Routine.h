#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace eng {

using RoutineId = std::uint64_t;

// What a suspended routine waits for before the scheduler resumes it. Kept trivially
// destructible: GCC 12 may destroy a co_await temporary twice, which is only harmless for
// awaiters that own nothing. To wait for a condition, loop: while (!ready) co_await NextFrame();
struct WaitSpec {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Routine } kind = Kind::NextFrame;
  double seconds = 0;
  RoutineId routine = 0;
};
static_assert(std::is_trivially_destructible_v<WaitSpec>);

// A routine is a coroutine that the scheduler resumes in the frame loop:
//   Routine Blink() { for (;;) { co_await WaitForSeconds(0.5); Toggle(); } }
// It starts suspended; StartCoroutine runs it up to its first wait.
class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game time: stops while the app is paused, scaled by nothing.
inline detail::WaitAwaiter WaitForSeconds(double s) { return {{WaitSpec::Kind::GameSeconds, s}}; }
// The real clock: network timers run on it.
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {{WaitSpec::Kind::RealSeconds, s}}; }
inline detail::WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0}}; }
// Until another routine has ended (at once for one that ended, was stopped or never ran):
//   co_await WaitForRoutine(StartCoroutine(Deal()));
inline detail::WaitAwaiter WaitForRoutine(RoutineId id) { return {{WaitSpec::Kind::Routine, 0, id}}; }

}  // namespace eng
