#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/schedule/async_operation.h"

namespace engine {

// A routine: a coroutine resumed once a frame by the RoutineRunner when what it waits for is
// ready. Write it as a function returning Routine that uses co_await on the waits below.
class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;        // what the routine waits for; empty: nothing
    std::unique_ptr<Routine> child;     // a nested routine it waits on
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Resumes the routine if what it waits for is ready; returns Done(). A failure inside the
  // routine is logged and ends it.
  bool Step();
  // Runs the body up to its first wait.
  void Begin();


 private:
  void ReportFailure();
  Handle handle_{};
};

// Awaiting a routine runs it at once up to its first wait, then waits until it ends.
struct RoutineAwaiter {
  Routine routine;
  bool await_ready() {
    routine.Begin();
    return routine.Done();
  }
  void await_suspend(Routine::Handle parent) {
    parent.promise().child = std::make_unique<Routine>(std::move(routine));
    parent.promise().ready = nullptr;
  }
  void await_resume() {}
};
inline RoutineAwaiter operator co_await(Routine&& routine) { return RoutineAwaiter{std::move(routine)}; }

// Suspends until `ready` answers true; it is asked once a frame, first in the next frame.
struct WaitCondition {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    handle.promise().ready = std::move(ready);
  }
  void await_resume() const noexcept {}
};

// The next frame's routine pass.
WaitCondition NextFrame();
// Seconds of scaled game time; they stand still at time scale 0.
WaitCondition WaitSeconds(float seconds);
// Seconds of unscaled time (they run on while the game is paused).
WaitCondition WaitRealSeconds(float seconds);
WaitCondition WaitUntil(std::function<bool()> predicate);
WaitCondition WaitWhile(std::function<bool()> predicate);
// Until the operation is done. The routine keeps the operation alive.
WaitCondition WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
