/*
 * Tests event delegates, and the helpers that schedule calls and routines on a behaviour. Ticker
 * is the shared target: its counters show what ran, while CallScheduler and RoutineRunner show
 * what is still pending or running. A method can be given as a member pointer or as text, but
 * either way it must be registered by name, which the fixture does before creating the ticker.
 * Delays are followed by advancing simulated game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions/event_extensions.h"
#include "core/extensions/script_extensions.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using testing_support::LogCapture;

// Counts its calls; `Tick` and `Count` are registered, `Hidden` is not.
class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  int routineStarts = 0;
  void Tick() { ++ticks; }
  void Hidden() {}
  // The loop never ends, so the routine leaves the runner only when it is stopped. The counter
  // rises once per start, before the first wait.
  engine::Routine Count() {
    ++routineStarts;
    for (;;) co_await engine::NextFrame();
  }
  void OnEvent() { ++ticks; }
};

class EventsAndCallsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Reflect<Ticker>("Ticker")
        .Base<engine::Behaviour>()
        .Method("Tick", &Ticker::Tick)
        .Routine("Count", &Ticker::Count);
    ticker = GameObject::Create("Clock")->AddComponent<Ticker>();
  }
  Ticker* ticker = nullptr;
};

// This counter is a global and keeps its value between tests, so the test that uses it sets it to
// zero first.
int freeCalls = 0;
void CountFreeCall() { ++freeCalls; }

TEST_F(EventsAndCallsTest, FireReachesEverySubscriptionAndSkipsADestroyedReceiver) {
  EventExtensions::EventDelegate event;
  freeCalls = 0;
  EventExtensions::Fire(event);  // nobody listens: nothing happens
  event.Add(&CountFreeCall);
  event.Add(&CountFreeCall);
  EventExtensions::Fire(event);
  EXPECT_EQ(freeCalls, 2);
  // The function was added twice and is called twice per event; Remove takes away one of the two,
  // so the next Fire raises the count from 2 to 3.
  event.Remove(&CountFreeCall);
  EventExtensions::Fire(event);
  EXPECT_EQ(freeCalls, 3);

  // A receiver destroyed without unsubscribing is never called again.
  Ticker* other = GameObject::Create("Listener")->AddComponent<Ticker>();
  event.Add(other, &Ticker::OnEvent);
  event.Add(ticker, &Ticker::OnEvent);
  engine::Destroy(&other->gameObject());
  // No frame has run since Destroy, so the delegate must already skip the receiver here. The free
  // function and the live ticker are still reached, although the destroyed one comes between them.
  EventExtensions::Fire(event);
  EXPECT_EQ(ticker->ticks, 1);
  EXPECT_EQ(freeCalls, 4);
}

TEST_F(EventsAndCallsTest, ReinvokeLeavesExactlyOnePendingCall) {
  ScriptExtensions::InvokeRepeating(ticker, &Ticker::Tick, 0.5f, 0.5f);
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.5f);
  // Reinvoke cancels the repeating and the single call before scheduling its own, which leaves one
  // pending out of three.
  ScriptExtensions::Reinvoke(ticker, &Ticker::Tick, 0.1f);
  EXPECT_EQ(engine::CallScheduler::Main().PendingCount(), 1u);
  EXPECT_TRUE(ScriptExtensions::IsInvoking(ticker, &Ticker::Tick));
  Seconds(2.0f);
  EXPECT_EQ(ticker->ticks, 1);  // the repeating call went with the others
  EXPECT_FALSE(ScriptExtensions::IsInvoking(ticker, &Ticker::Tick));

  // By name, as text.
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 1.0f);
  // The text finds the call made through the member pointer and cancels it. Were the two kept
  // apart, both would run and the count would be 3.
  ScriptExtensions::Reinvoke(ticker, "Tick", 0.1f);
  Seconds(2.0f);
  EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(EventsAndCallsTest, CancelInvokeRemovesEveryCallOfTheName) {
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.2f);
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.3f);
  EXPECT_EQ(engine::CallScheduler::Main().PendingCount(), 2u);
  ScriptExtensions::CancelInvoke(ticker, &Ticker::Tick);
  EXPECT_FALSE(ScriptExtensions::IsInvoking(ticker, &Ticker::Tick));
  ScriptExtensions::CancelInvoke(ticker, &Ticker::Tick);  // nothing pending: nothing happens
  Seconds(1.0f);
  EXPECT_EQ(ticker->ticks, 0);

  // A repeat from 0 in steps of 0.25 is due about five times in 1.1 s (0, 0.25, 0.5, 0.75, 1.0);
  // the check asks for at least four so as not to depend on exact frame times.
  ScriptExtensions::ReinvokeRepeating(ticker, &Ticker::Tick, 0.0f, 0.25f);
  Seconds(1.1f);
  EXPECT_GE(ticker->ticks, 4);
  EXPECT_TRUE(ScriptExtensions::IsInvoking(ticker, &Ticker::Tick));
}

TEST_F(EventsAndCallsTest, DelaysWaitOutAPause) {
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.0f);
  EXPECT_EQ(ticker->ticks, 0);  // never inside the scheduling call
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.5f);
  // With the time scale at zero the 0.5 s delay makes no progress, while a delay of 0 is already
  // due and runs in the next frames.
  engine::Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_EQ(ticker->ticks, 1);  // only the call due at once ran
  engine::Time::SetTimeScale(1.0f);
  Seconds(1.0f);
  EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(EventsAndCallsTest, RestartRoutineStopsTheOldOneAndStartsAnother) {
  EXPECT_NE(ScriptExtensions::RestartRoutine(ticker, &Ticker::Count), 0u);  // none ran: just starts
  EXPECT_EQ(ticker->routineStarts, 1);
  ScriptExtensions::StartRoutine(ticker, &Ticker::Count);
  Frames(1);
  // StartRoutine does not replace a running routine of the same name, so two are now active.
  EXPECT_EQ(engine::RoutineRunner::Main().Count(), 2u);
  ScriptExtensions::RestartRoutine(ticker, "Count");
  Frames(1);
  // Restarting stopped both routines and started one more, so one is running and the starts add up
  // to three.
  EXPECT_EQ(engine::RoutineRunner::Main().Count(), 1u);
  EXPECT_EQ(ticker->routineStarts, 3);
  ScriptExtensions::StopRoutine(ticker, &Ticker::Count);
  Frames(1);
  EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(ticker, "Count"));
}

TEST_F(EventsAndCallsTest, AnUnregisteredTaskLogsAndSchedulesNothing) {
  LogCapture log;
  // Three ways to fail: a method that exists but is not registered, a name that does not exist,
  // and a null behaviour. The cast gives the null a pointer type. Each one logs an error and
  // leaves the scheduler empty.
  ScriptExtensions::Invoke(ticker, &Ticker::Hidden, 0.0f);
  ScriptExtensions::Reinvoke(ticker, "NoSuchMethod", 0.0f);
  ScriptExtensions::Invoke(static_cast<engine::Behaviour*>(nullptr), &Ticker::Tick, 0.0f);
  EXPECT_FALSE(ScriptExtensions::IsInvoking(ticker, &Ticker::Hidden));
  EXPECT_EQ(engine::CallScheduler::Main().PendingCount(), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ticker has no registered method"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchMethod"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no behaviour"));
  Frames(2);
  EXPECT_EQ(ticker->ticks, 0);
}

TEST_F(EventsAndCallsTest, ACallDueOnADestroyedBehaviourDoesNotRun) {
  ScriptExtensions::Invoke(ticker, &Ticker::Tick, 0.1f);
  engine::Destroy(&ticker->gameObject());
  Seconds(0.5f);
  // The ticker is gone by now, so the test looks at the scheduler and does not read the object's
  // counter.
  EXPECT_EQ(engine::CallScheduler::Main().PendingCount(), 0u);
}

}  // namespace
}  // namespace core_test
