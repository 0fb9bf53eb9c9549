/*
 * Exercises routines, coroutines that a behaviour starts by name and that wait across frames.
 * Runner holds one small routine per kind of wait or ending, and each writes "what@frame" into a
 * log, so a test compares both order and timing. The fixture registers the names and creates one
 * Runner; tests start routines, change flags, time scale or the object between frames, and read
 * the log. The runner's global count and IsRunning show whether ended routines were really
 * removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"
#include "platform/schedule/routine.h"
#include "platform/schedule/routine_runner.h"
#include "platform/time/game_time.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Routine;
using engine::Time;

// Stands in for a scene load or a download.
class FakeOperation : public engine::AsyncOperation {
 public:
  // Set by the test between frames, which makes the moment of completion exact.
  bool done = false;
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : 0.5f; }
};

// Routines that write "what@frame" into a log.
class Runner : public engine::Behaviour {
 public:
  // Lives inside the behaviour, so it cannot be relied on once the object has been destroyed.
  std::vector<std::string> log;
  // Also written, for tests that outlive the runner.
  std::vector<std::string>* mirror = nullptr;
  bool flag = false;
  std::shared_ptr<FakeOperation> operation;
  float seconds = 0.1f;

  void Note(const std::string& what) {
    // The frame count is 0 until the first frame has run, so "begin@0" means the code ran inside
    // StartRoutine.
    log.push_back(what + "@" + std::to_string(Time::FrameCount()));
    if (mirror) mirror->push_back(log.back());
  }
  // Registered as a plain method, to show that StartRoutine refuses it.
  void Tock() {}

  Routine Frames3() {
    Note("begin");
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame();
      Note("tick");
    }
    // No wait separates this from the last tick, so both carry the same frame number.
    Note("end");
  }
  Routine GameWait() {
    // The length is read when the body gets here, which is during StartRoutine, so a test must set
    // it beforehand.
    co_await engine::WaitSeconds(seconds);
    Note("game");
  }
  Routine RealWait() {
    co_await engine::WaitRealSeconds(seconds);
    Note("real");
  }
  Routine Until() {
    co_await engine::WaitUntil([this] { return flag; });
    Note("until");
  }
  Routine While() {
    co_await engine::WaitWhile([this] { return flag; });
    Note("while");
  }
  Routine ForOperation() {
    // The operation must be assigned before the routine starts, because it is passed on at once.
    co_await engine::WaitFor(operation);
    Note("operation");
  }
  // Awaited directly by Parent and so not registered under a name. Two waits make it end two
  // frames after it began.
  Routine Child() {
    Note("child begin");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Note("child end");
  }
  Routine InstantChild() {
    Note("instant child");
    // Makes this function a coroutine although it never waits; without it the body would be a
    // plain function that returns no Routine.
    co_return;
  }
  Routine Parent() {
    Note("parent begin");
    co_await Child();
    Note("parent after child");
    co_await InstantChild();
    Note("parent end");
  }
  Routine StopsItself() {
    Note("before stop");
    // The routine is still executing here and cannot be torn down in the middle. It runs on to the
    // next wait and ends there, so the note below never appears.
    StopRoutine("StopsItself");
    co_await engine::NextFrame();
    Note("after stop");
  }
  Routine StopsItselfLater() {
    co_await engine::NextFrame();
    Note("stopping");
    StopRoutine("StopsItselfLater");
    co_await engine::NextFrame();
    Note("after stop");
  }
  Routine DestroysItsObject() {
    co_await engine::NextFrame();
    engine::Destroy(&gameObject());
    // Uses the behaviour after Destroy, so the object has to stay usable until the routine reaches
    // its next wait.
    Note("destroyed");
    co_await engine::NextFrame();
    Note("after destroy");
  }
  Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("wheel fell off");
  }
  Routine Forever() {
    // Has no end of its own: it stops when it is stopped by name or id, or when its object is
    // destroyed or deactivated.
    for (;;) {
      co_await engine::NextFrame();
      Note("forever");
    }
  }
};

// Starts a routine from its start callback.
class StartsInStart : public engine::Behaviour {
 public:
  std::vector<std::string> log;
  // The component is added outside a frame, but Start waits for the first one, so Run begins in
  // frame 1.
  void Start() override { StartRoutine("Run"); }
  Routine Run() {
    log.push_back("run@" + std::to_string(Time::FrameCount()));
    co_await engine::NextFrame();
    log.push_back("next@" + std::to_string(Time::FrameCount()));
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // StartRoutine finds routines by these strings. Tock goes in as a method, the others as
    // routines.
    engine::Reflect<Runner>("SchRunner")
        .Base<engine::Behaviour>()
        .Routine("Frames3", &Runner::Frames3)
        .Routine("GameWait", &Runner::GameWait)
        .Routine("RealWait", &Runner::RealWait)
        .Routine("Until", &Runner::Until)
        .Routine("While", &Runner::While)
        .Routine("ForOperation", &Runner::ForOperation)
        .Routine("Parent", &Runner::Parent)
        .Routine("StopsItself", &Runner::StopsItself)
        .Routine("StopsItselfLater", &Runner::StopsItselfLater)
        .Method("Tock", &Runner::Tock)
        .Routine("DestroysItsObject", &Runner::DestroysItsObject)
        .Routine("Throws", &Runner::Throws)
        .Routine("Forever", &Runner::Forever);
    engine::Reflect<StartsInStart>("SchStartsInStart").Base<engine::Behaviour>().Routine("Run", &StartsInStart::Run);
    runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
  }
  using Log = std::vector<std::string>;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, TheBodyRunsAtOnceUpToItsFirstWaitThenOnceAFrame) {
  runner->StartRoutine("Frames3");
  EXPECT_EQ((Log{"begin@0"}), runner->log);
  Frames(5);
  EXPECT_EQ((Log{"begin@0", "tick@1", "tick@2", "tick@3", "end@3"}), runner->log);
  // Routines that have run to their end must leave the runner.
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
}

TEST_F(RoutineTest, WaitSecondsCountsGameTimeAndFreezesAtScaleZero) {
  runner->seconds = 0.09f;
  runner->StartRoutine("GameWait");
  // Frames 1 and 2 bring 0.0333 s. The 30 paused frames add nothing. Five counted frames make
  // 0.0833 s, still short of 0.09 s, and the sixth makes 0.1 s, hence frame 2 + 30 + 4 = 36.
  Frames(2);
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_TRUE(runner->log.empty());
  Time::SetTimeScale(1.0f);
  Frames(10);
  // Two frames before the pause and four after it make up the 0.09 s.
  EXPECT_EQ((Log{"game@36"}), runner->log);
}

TEST_F(RoutineTest, WaitRealSecondsRunsOnWhileTheGameIsPaused) {
  runner->seconds = 0.09f;
  // Real time still moves by 1/60 s per frame at scale 0, so 0.09 s is passed in frame 6.
  Time::SetTimeScale(0.0f);
  runner->StartRoutine("RealWait");
  Frames(10);
  EXPECT_EQ((Log{"real@6"}), runner->log);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileAskTheirPredicateOnceAFrame) {
  runner->StartRoutine("Until");
  // Until was started with the flag down and sees it raised in frame 1. While starts with it up
  // and is held until the flag drops before frame 4.
  runner->flag = true;
  runner->StartRoutine("While");
  Frames(3);
  EXPECT_EQ((Log{"until@1"}), runner->log);
  runner->flag = false;
  Frames(1);
  EXPECT_EQ((Log{"until@1", "while@4"}), runner->log);
}

TEST_F(RoutineTest, WaitForEndsWhenTheOperationIsDone) {
  runner->operation = std::make_shared<FakeOperation>();
  runner->StartRoutine("ForOperation");
  Frames(5);
  EXPECT_TRUE(runner->log.empty());
  runner->operation->done = true;
  Frames(1);
  EXPECT_EQ((Log{"operation@6"}), runner->log);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsUntilItEnds) {
  runner->StartRoutine("Parent");
  EXPECT_EQ((Log{"parent begin@0", "child begin@0"}), runner->log);
  Frames(4);
  // Once the child ends in frame 2, the parent goes on in the same frame. Awaiting a child that
  // never waits costs no frame either.
  EXPECT_EQ((Log{"parent begin@0", "child begin@0", "child end@2", "parent after child@2", "instant child@2",
                 "parent end@2"}),
            runner->log);
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnly) {
  runner->StartRoutine("Forever");
  runner->StartRoutine("Forever");
  runner->StartRoutine("Frames3");
  Frames(1);
  runner->StopRoutine("Forever");
  // The stop takes effect at once, before another frame runs.
  EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(runner, "Forever"));
  EXPECT_TRUE(engine::RoutineRunner::Main().IsRunning(runner, "Frames3"));
  Frames(3);
  // Within a frame, routines resume in the order they were started: both Forever routines come
  // before Frames3.
  EXPECT_EQ((Log{"begin@0", "forever@1", "forever@1", "tick@1", "tick@2", "tick@3", "end@3"}), runner->log);
}

TEST_F(RoutineTest, RestartingByNameBeginsAgainAndTheOldOneDoesNotGoOn) {
  runner->StartRoutine("Frames3");
  Frames(1);
  runner->StopRoutine("Frames3");
  runner->StartRoutine("Frames3");
  Frames(4);
  // The restarted body begins inside StartRoutine, hence "begin@1". One tick per frame afterwards
  // shows that the stopped run is not going on beside it.
  EXPECT_EQ((Log{"begin@0", "tick@1", "begin@1", "tick@2", "tick@3", "tick@4", "end@4"}), runner->log);
}

TEST_F(RoutineTest, StoppingANameThatIsNotRunningIsHarmless) {
  runner->StopRoutine("Frames3");
  runner->StartRoutine("Frames3");
  Frames(4);
  EXPECT_EQ(5u, runner->log.size());
}

TEST_F(RoutineTest, StopByIdStopsThatRoutineOnly) {
  const uint64_t first = runner->StartRoutine("Forever");
  runner->StartRoutine("Forever");
  // Zero is what StartRoutine returns when nothing was started, so it is never a valid id.
  ASSERT_NE(0u, first);
  runner->StopRoutine(first);
  Frames(1);
  EXPECT_EQ((Log{"forever@1"}), runner->log);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  runner->StartRoutine("StopsItself");
  Frames(3);
  EXPECT_EQ((Log{"before stop@0"}), runner->log);
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfWhileResumedEndsAtItsNextWait) {
  runner->StartRoutine("StopsItselfLater");
  // Started after the routine that stops itself, so it is resumed later in the same pass. Its
  // "forever@1" shows that the removal does not make the runner skip a neighbour.
  runner->StartRoutine("Forever");
  Frames(3);
  EXPECT_EQ((Log{"stopping@1", "forever@1", "forever@2", "forever@3"}), runner->log);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
  Log seen;
  runner->mirror = &seen;
  runner->StartRoutine("Forever");
  // Parent is waiting on its child at this point, so both levels have to go when the object is
  // destroyed.
  runner->StartRoutine("Parent");
  Frames(1);
  engine::Destroy(&runner->gameObject());
  EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(runner, "Forever"));
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
  Frames(3);
  EXPECT_EQ((Log{"parent begin@0", "child begin@0", "forever@1"}), seen);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  Log seen;
  runner->mirror = &seen;
  runner->StartRoutine("DestroysItsObject");
  Frames(3);
  // The mirror is read here because the runner itself may be gone after three frames.
  EXPECT_EQ((Log{"destroyed@1"}), seen);
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
  runner->StartRoutine("Forever");
  Frames(1);
  runner->gameObject().SetActive(false);
  Frames(2);
  // Activating the object again does not bring the routine back; it would have to be started anew.
  runner->gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ((Log{"forever@1"}), runner->log);
}

TEST_F(RoutineTest, DeactivatingAParentEndsTheRoutinesOfItsChildren) {
  auto* parent = engine::GameObject::Create("Parent");
  runner->transform().SetParent(&parent->transform());
  runner->StartRoutine("Forever");
  // The runner's own active flag is not touched. Being inactive through its parent is enough.
  parent->SetActive(false);
  Frames(2);
  EXPECT_TRUE(runner->log.empty());
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
  testing_support::LogCapture log;
  runner->gameObject().SetActive(false);
  // The refusal comes before the body runs, so not even "begin" is logged.
  EXPECT_EQ(0u, runner->StartRoutine("Frames3"));
  EXPECT_TRUE(runner->log.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Frames3"));
}

TEST_F(RoutineTest, StartMayStartARoutine) {
  auto* starter = engine::GameObject::Create("Starter")->AddComponent<StartsInStart>();
  Frames(2);
  EXPECT_EQ((Log{"run@1", "next@2"}), starter->log);
}

TEST_F(RoutineTest, AnUnknownRoutineNameIsLoggedWithTheName) {
  testing_support::LogCapture log;
  EXPECT_EQ(0u, runner->StartRoutine("Frames4"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Frames4\""));
  // A plain method is not a routine.
  EXPECT_EQ(0u, runner->StartRoutine("Tock"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Tock\""));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnded) {
  testing_support::LogCapture log;
  runner->StartRoutine("Throws");
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wheel fell off"));
  // The exception must stop at the runner: the frames go on, and the routine is removed.
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
}

TEST_F(RoutineTest, ARoutineGivenDirectlyIsStoppedByItsName) {
  // "Countdown" is not registered. The name given here is just the label by which the running
  // routine can be stopped.
  runner->StartRoutine("Countdown", runner->Frames3());
  Frames(1);
  runner->StopRoutine("Countdown");
  Frames(3);
  EXPECT_EQ((Log{"begin@0", "tick@1"}), runner->log);
}

}  // namespace
