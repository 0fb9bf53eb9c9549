/*
 * Pins down in which frame, and in what order, calls scheduled by method name reach a behaviour. A
 * Caller writes the frame number and method name to a list owned by the fixture, and its hooks let
 * a test act from inside Update or from inside the called method. The table cases set these hooks,
 * run a number of frames and compare the whole list, so a missing, extra, early or late call fails
 * the case. The tests after the table cover phase order, pending queries, destruction, unknown
 * names and repeated registration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/time/game_time.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Time;

// Records "frame:Method" for every call by name it receives.
class Caller : public engine::Behaviour {
 public:
  // Must be set before any registered method runs, since Record dereferences it without a check.
  // The fixture does so right after adding the component.
  std::vector<std::string>* calls = nullptr;
  // Runs in every Update with the current frame number. An empty function is skipped, so a case
  // may pass nullptr.
  std::function<void(Caller&, int64_t frame)> onUpdate;
  std::function<void(Caller&)> onPing;

  void Update() override {
    if (onUpdate) onUpdate(*this, Time::FrameCount());
  }
  void Ping() {
    // Recording comes before the hook, so a hook that looks at the list already sees the current
    // call.
    Record("Ping");
    if (onPing) onPing(*this);
  }
  void Pong() { Record("Pong"); }
  // Not part of RegisterCaller; it becomes callable by name only in the test that registers the
  // type again.
  void Pang() { Record("Pang"); }

 private:
  void Record(const char* name) { calls->push_back(std::to_string(Time::FrameCount()) + ":" + name); }
};

void RegisterCaller() {
  // Invoke finds methods by these strings, so a method left out here counts as unknown even though
  // the class has it.
  engine::Reflect<Caller>("SchCaller").Base<engine::Behaviour>().Method("Ping", &Caller::Ping).Method("Pong", &Caller::Pong);
}

class InvokeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCaller();
    caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    // The list belongs to the fixture, so it can still be read after the caller has been
    // destroyed.
    caller->calls = &calls;
  }
  Caller* caller = nullptr;
  std::vector<std::string> calls;
};

// Frames last 1/60 s; frame n's update sees game time n/60. Delays are chosen away from frame
// boundaries so that each case names the frame a call must run in.
struct InvokeCase {
  std::string name;
  std::function<void(Caller&, int64_t frame)> onUpdate;
  std::function<void(Caller&)> onPing;
  int frames;
  std::vector<std::string> expected;
  // GoogleTest finds this friend by argument lookup and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }
};

class InvokeTableTest : public InvokeTest, public testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTableTest, CallsRunInTheExpectedFrames) {
  caller->onUpdate = GetParam().onUpdate;
  caller->onPing = GetParam().onPing;
  // The hooks must be in place before the first frame, because many cases act in frame 1.
  Frames(GetParam().frames);
  EXPECT_EQ(GetParam().expected, calls);
}

std::function<void(Caller&, int64_t)> At(int64_t when, std::function<void(Caller&)> action) {
  // Both values are captured by copy, as the returned function is stored in a case and outlives
  // this call.
  return [when, action](Caller& c, int64_t frame) {
    if (frame == when) action(c);
  };
}

std::function<void(Caller&, int64_t)> AtEach(std::vector<std::pair<int64_t, std::function<void(Caller&)>>> steps) {
  return [steps](Caller& c, int64_t frame) {
    // Steps are tried in list order, so two steps for the same frame would both run, the earlier
    // one first.
    for (const auto& [when, action] : steps) {
      if (frame == when) action(c);
    }
  };
}

// Most cases act in frame 1, at 1/60 = 0.0167 s. A delay of 0.09 s is then due at 0.1067 s: frame
// 6 (0.1 s) is too early, so frame 7 (0.1167 s) runs it. Repeating every 0.1 s gives due times
// 0.2067 s and 0.3067 s, hence frames 13 and 19.
INSTANTIATE_TEST_SUITE_P(
    Schedules, InvokeTableTest,
    testing::Values(
        InvokeCase{"DelayZeroRunsLaterInTheSameFrame", At(2, [](Caller& c) { c.Invoke("Ping", 0.0f); }), nullptr, 5,
                   {"2:Ping"}},
        InvokeCase{"OnceAfterADelay", At(1, [](Caller& c) { c.Invoke("Ping", 0.09f); }), nullptr, 20, {"7:Ping"}},
        InvokeCase{"NegativeDelayActsLikeZero", At(1, [](Caller& c) { c.Invoke("Ping", -3.0f); }), nullptr, 3,
                   {"1:Ping"}},
        InvokeCase{"RepeatingFirstAfterTheDelayThenEveryPeriod",
                   At(1, [](Caller& c) { c.InvokeRepeating("Ping", 0.09f, 0.1f); }), nullptr, 20,
                   {"7:Ping", "13:Ping", "19:Ping"}},
        InvokeCase{"TwoInvokesOfOneNameGiveTwoCalls",
                   At(1, [](Caller& c) {
                     // Both are due at 0.0567 s, between frame 3 (0.05 s) and frame 4 (0.0667 s).
                     // The second does not replace the first.
                     c.Invoke("Ping", 0.04f);
                     c.Invoke("Ping", 0.04f);
                   }),
                   nullptr, 10, {"4:Ping", "4:Ping"}},
        InvokeCase{"CallsDueInOneFrameRunInTheOrderTheyFellDue",
                   At(1, [](Caller& c) {
                     // Due at 0.0617 s and 0.0517 s, so both fall into frame 4. Ping was scheduled
                     // second but fell due first and must run first.
                     c.Invoke("Pong", 0.045f);
                     c.Invoke("Ping", 0.035f);
                   }),
                   nullptr, 10, {"4:Ping", "4:Pong"}},
        InvokeCase{"CancelRemovesSingleAndRepeatingCallsOfThatNameOnly",
                   AtEach({{1,
                            [](Caller& c) {
                              // All four calls would run in frame 4. The cancel in frame 2 takes
                              // out the three for Ping and leaves Pong.
                              c.Invoke("Ping", 0.04f);
                              c.Invoke("Ping", 0.04f);
                              c.InvokeRepeating("Ping", 0.04f, 0.1f);
                              c.Invoke("Pong", 0.04f);
                            }},
                           {2, [](Caller& c) { c.CancelInvoke("Ping"); }}}),
                   nullptr, 20, {"4:Pong"}},
        InvokeCase{"CancelWithoutANameRemovesEveryCall",
                   AtEach({{1,
                            [](Caller& c) {
                              // Ping is still waiting for frame 4 when frame 2 cancels everything;
                              // Pong has had its first run by then.
                              c.Invoke("Ping", 0.04f);
                              c.InvokeRepeating("Pong", 0.0f, 0.1f);
                            }},
                           {2, [](Caller& c) { c.CancelInvoke(); }}}),
                   nullptr, 20, {"1:Pong"}},
        InvokeCase{"CancelWhenNothingIsPendingIsHarmless",
                   AtEach({{1, [](Caller& c) { c.CancelInvoke("Ping"); }},
                           {2, [](Caller& c) { c.Invoke("Ping", 0.0f); }}}),
                   nullptr, 3, {"2:Ping"}},
        InvokeCase{"ReinvokeOverARepeatingCallLeavesOneSingleCall",
                   AtEach({{1, [](Caller& c) { c.InvokeRepeating("Ping", 0.0f, 0.02f); }},
                           {3,
                            [](Caller& c) {
                              // The repeating call was due again at 0.0367 s, so it would run in
                              // frame 3. Update comes before due calls, which lets this cancel
                              // catch it. The new call is due at 0.05 + 0.09 = 0.14 s and runs in
                              // frame 9 (0.15 s).
                              c.CancelInvoke("Ping");
                              c.Invoke("Ping", 0.09f);
                            }}}),
                   nullptr, 30, {"1:Ping", "9:Ping"}},
        InvokeCase{"PositiveDelaysStandStillAtTimeScaleZero",
                   At(1,
                      [](Caller& c) {
                        // Game time stays at 0.0167 s from here on, so neither due time of 0.0567
                        // s is ever reached.
                        Time::SetTimeScale(0.0f);
                        c.Invoke("Ping", 0.04f);
                        c.InvokeRepeating("Pong", 0.04f, 0.1f);
                      }),
                   nullptr, 60, {}},
        InvokeCase{"DelayZeroStillRunsAtTimeScaleZero",
                   At(1,
                      [](Caller& c) {
                        // A zero delay is due at the current time and needs no time to pass.
                        Time::SetTimeScale(0.0f);
                        c.Invoke("Ping", 0.0f);
                      }),
                   nullptr, 3, {"1:Ping"}},
        InvokeCase{"ACallScheduledBeforeAPauseWaitsItOut",
                   AtEach({{1, [](Caller& c) { c.Invoke("Ping", 0.04f); }},
                           {2, [](Caller&) { Time::SetTimeScale(0.0f); }},
                           {10, [](Caller&) { Time::SetTimeScale(1.0f); }}}),
                   nullptr, 20, {"12:Ping"}},
        InvokeCase{"ACallbackThatSchedulesItsOwnNameRunsOncePerFrame",
                   At(1, [](Caller& c) { c.Invoke("Ping", 0.0f); }),
                   [](Caller& c) {
                     // The list holds 1, 2 and then 3 entries when this is asked, so the third
                     // call ends the chain. Each new call waits for the next frame; otherwise the
                     // three would all carry frame 1.
                     if (c.calls->size() < 3) c.Invoke("Ping", 0.0f);
                   },
                   10, {"1:Ping", "2:Ping", "3:Ping"}},
        InvokeCase{"ACallbackThatCancelsItsOwnRepeatingNameStopsIt",
                   At(1, [](Caller& c) { c.InvokeRepeating("Ping", 0.04f, 0.05f); }),
                   [](Caller& c) { c.CancelInvoke("Ping"); }, 30, {"4:Ping"}},
        InvokeCase{"ACallScheduledByADueCallWaitsForTheNextFrame",
                   At(1, [](Caller& c) { c.Invoke("Ping", 0.0f); }),
                   [](Caller& c) { c.Invoke("Pong", 0.0f); }, 5, {"1:Ping", "2:Pong"}},
        InvokeCase{"ADisabledBehaviourStillGetsItsCalls",
                   At(1,
                      [](Caller& c) {
                        // Disabling the behaviour stops neither the timer nor the call.
                        c.Invoke("Ping", 0.04f);
                        c.SetEnabled(false);
                      }),
                   nullptr, 10, {"4:Ping"}},
        InvokeCase{"AnInactiveObjectStillGetsItsCalls",
                   At(1,
                      [](Caller& c) {
                        // Unlike routines, which end when their object is deactivated, pending
                        // calls carry on.
                        c.Invoke("Ping", 0.04f);
                        c.gameObject().SetActive(false);
                      }),
                   nullptr, 10, {"4:Ping"}},
        InvokeCase{"ACallDueOnADestroyedObjectDoesNotRun",
                   AtEach({{1, [](Caller& c) { c.InvokeRepeating("Ping", 0.0f, 0.04f); }},
                           {2, [](Caller& c) { engine::Destroy(&c.gameObject()); }}}),
                   nullptr, 10, {"1:Ping"}},
        InvokeCase{"ACallDueInTheFrameItsObjectIsDestroyedDoesNotRun",
                   At(1,
                      [](Caller& c) {
                        // The call is due later in this very frame, but the destruction comes
                        // before it.
                        c.Invoke("Ping", 0.0f);
                        engine::Destroy(&c.gameObject());
                      }),
                   nullptr, 3, {}},
        InvokeCase{"ACallOfADestroyedComponentDoesNotRun",
                   At(1,
                      [](Caller& c) {
                        // Just the component is destroyed here; its object stays.
                        c.Invoke("Ping", 0.04f);
                        engine::Destroy(&c);
                      }),
                   nullptr, 10, {}},
        InvokeCase{"AnUnknownNameSchedulesNothing", At(1, [](Caller& c) { c.Invoke("Pnig", 0.0f); }), nullptr, 3,
                   {}}),
    [](const testing::TestParamInfo<InvokeCase>& info) { return info.param.name; });

// Logs "U", "C", "R" and "L" for update, call, routine and late update.
class PhaseRecorder : public engine::Behaviour {
 public:
  std::string phases;
  // The body runs up to its first wait inside Start, so the first "R" comes one frame later.
  void Start() override { StartRoutine("Spin"); }
  void Update() override {
    phases += "U";
    // A new call is scheduled in every frame and runs in that same frame, after Update.
    Invoke("Call", 0.0f);
    phases += "i";  // Invoke has returned without running the call
  }
  void LateUpdate() override { phases += "L"; }
  void Call() { phases += "C"; }
  engine::Routine Spin() {
    for (;;) {
      co_await engine::NextFrame();
      phases += "R";
    }
  }
};

TEST_F(InvokeTest, DueCallsRunAfterTheUpdateStepThenRoutinesThenLateUpdate) {
  // Registration must come before the first frame, since Start and Update look up "Spin" and
  // "Call" by name.
  engine::Reflect<PhaseRecorder>("SchPhaseRecorder")
      .Base<engine::Behaviour>()
      .Method("Call", &PhaseRecorder::Call)
      .Routine("Spin", &PhaseRecorder::Spin);
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PhaseRecorder>();
  Frames(2);
  // Frame 1 has no "R", because the routine was started in that frame and waits for the next.
  // Frame 2 shows the full order.
  EXPECT_EQ("UiCL" "UiCRL", recorder->phases);
}

TEST_F(InvokeTest, IsInvokingFollowsThePendingCalls) {
  EXPECT_FALSE(caller->IsInvoking("Ping"));
  caller->Invoke("Ping", 0.04f);
  caller->Invoke("Pong", 0.5f);
  EXPECT_TRUE(caller->IsInvoking("Ping"));
  EXPECT_TRUE(caller->IsInvoking());
  // Scheduled at time 0, Ping is due at 0.04 s. Frame 2 (0.0333 s) is too early and frame 3 (0.05
  // s) runs it, while Pong waits for 0.5 s.
  Frames(2);
  EXPECT_TRUE(caller->IsInvoking("Ping"));
  Frames(1);
  EXPECT_FALSE(caller->IsInvoking("Ping"));
  EXPECT_TRUE(caller->IsInvoking("Pong"));
  caller->CancelInvoke("Pong");
  EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeTest, ARepeatingCallStaysPendingInsideItsOwnCallback) {
  bool pendingInside = false;
  // Asked while Ping is running: a repeating call must still count as pending then, so that its
  // own method can find and cancel it.
  caller->onPing = [&](Caller& c) { pendingInside = c.IsInvoking("Ping"); };
  caller->InvokeRepeating("Ping", 0.0f, 1.0f);
  Frames(1);
  EXPECT_TRUE(pendingInside);
}

TEST_F(InvokeTest, DestroyingAnObjectCancelsItsCallsAtOnce) {
  caller->Invoke("Ping", 0.04f);
  caller->InvokeRepeating("Pong", 0.04f, 0.1f);
  engine::Destroy(&caller->gameObject());
  // Checked before any frame runs, so the calls must be dropped by Destroy itself and not by a
  // later cleanup. The scheduler's own count shows that no entry is left behind.
  EXPECT_FALSE(caller->IsInvoking());
  EXPECT_EQ(0u, engine::CallScheduler::Main().PendingCount());
  Frames(10);
  EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, ADestroyedBehaviourCannotScheduleCalls) {
  engine::Destroy(caller);
  // The pointer is used after Destroy within the same frame, where the behaviour must still answer
  // but take no new calls.
  caller->Invoke("Ping", 0.0f);
  EXPECT_FALSE(caller->IsInvoking("Ping"));
  Frames(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, AnUnknownMethodNameIsLoggedWithTheTypeAndTheName) {
  testing_support::LogCapture log;
  caller->Invoke("Pnig", 0.0f);
  caller->InvokeRepeating("Pnog", 1.0f, 1.0f);
  // The message must carry the name in quotes, and the type name as well. Nothing may stay pending
  // for either spelling.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Pnig\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Pnog\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SchCaller"));
  EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeTest, CallsOfDifferentBehavioursAreKeptApart) {
  std::vector<std::string> otherCalls;
  auto* other = engine::GameObject::Create("Other")->AddComponent<Caller>();
  other->calls = &otherCalls;
  caller->Invoke("Ping", 0.04f);
  other->Invoke("Ping", 0.04f);
  // Same method name, same due time, other behaviour: the cancel must reach just the one it is
  // called on.
  other->CancelInvoke("Ping");
  Frames(5);
  EXPECT_EQ((std::vector<std::string>{"3:Ping"}), calls);
  EXPECT_TRUE(otherCalls.empty());
}

TEST_F(InvokeTest, APendingCallSurvivesItsTypeBeingRegisteredAgain) {
  caller->Invoke("Ping", 0.04f);
  // Another library's start-up registers the type again, with one method more and the others
  // in another order.
  engine::Reflect<Caller>("SchCaller")
      .Base<engine::Behaviour>()
      .Method("Pang", &Caller::Pang)
      .Method("Pong", &Caller::Pong)
      .Method("Ping", &Caller::Ping);
  // Ping moved from first to third place in the method list. A pending call that kept a position
  // would now run Pang, so the expected "3:Ping" shows that the call stays tied to its method.
  Frames(5);
  EXPECT_EQ((std::vector<std::string>{"3:Ping"}), calls);
}

}  // namespace
