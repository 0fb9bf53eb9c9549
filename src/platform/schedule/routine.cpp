/*
 * Drives a coroutine from wait to wait and builds the conditions it can wait on. Begin performs
 * the first resume, since the coroutine starts suspended; Step then checks the stored condition or
 * nested routine and resumes the body once that is ready. The handle has one owner, and destroying
 * it also destroys the promise with any nested routine inside.
 */
#include "platform/schedule/routine.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/time/game_time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Begin() {
  if (!handle_ || handle_.done()) return;
  handle_.resume();
  ReportFailure();
}

bool Routine::Step() {
  if (Done()) return true;
  promise_type& promise = handle_.promise();
  // When the nested routine ends, the parent goes on within the same Step. An error in the nested
  // routine is logged there and does not reach the parent.
  if (promise.child) {
    if (!promise.child->Step()) return false;
    promise.child.reset();
  } else if (promise.ready && !promise.ready()) {
    return false;
  }
  // Cleared before resuming, because the body's next co_await stores its new condition here.
  promise.ready = nullptr;
  handle_.resume();
  ReportFailure();
  return Done();
}

void Routine::ReportFailure() {
  if (!handle_ || !handle_.done() || !handle_.promise().failure) return;
  try {
    std::rethrow_exception(std::exchange(handle_.promise().failure, nullptr));
  } catch (const std::exception& e) {
    Log::Error(Str("[Routine] A routine ended with an error: ", e.what()));
  } catch (...) {
    Log::Error("[Routine] A routine ended with an unknown error");
  }
}

WaitCondition NextFrame() {
  const int64_t frame = Time::FrameCount();
  return {[frame] { return Time::FrameCount() > frame; }};
}

WaitCondition WaitSeconds(float seconds) {
  // The end time is fixed here: called at 5.0 with 2 seconds, the condition holds from 7.0 on.
  const double until = Time::GameTimeDouble() + seconds;
  return {[until] { return Time::GameTimeDouble() >= until; }};
}

WaitCondition WaitRealSeconds(float seconds) {
  const double until = Time::UnscaledTimeDouble() + seconds;
  return {[until] { return Time::UnscaledTimeDouble() >= until; }};
}

WaitCondition WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

WaitCondition WaitWhile(std::function<bool()> predicate) {
  return {[predicate = std::move(predicate)] { return !predicate(); }};
}

WaitCondition WaitFor(std::shared_ptr<AsyncOperation> operation) {
  return {[operation = std::move(operation)] { return !operation || operation->IsDone(); }};
}

}  // namespace engine
