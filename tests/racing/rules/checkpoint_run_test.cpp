#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "racing/hud/checkpoint_countdown_display.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car_collider.h"
#include "rules_test_support.h"

namespace rules_test {
namespace {

// One move of the run: a car entering zone 'P' (Perfect), 'L' or 'R' (FailLeft/FailRight) of a
// gate, or 'T' the time limit running out. A second passes after each.
struct Move {
  char what;
  int gate = -1;
};

struct RunCase {
  const char* name;
  int gates;
  std::vector<Move> moves;
  // The count of perfect passes after every counted pass.
  std::vector<int> changes;
  // The result handed to the race controller.
  int result;
  // Gates lit at the end, gate 0 first.
  std::string lit;
  std::vector<std::string> logLines;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

constexpr float kTimeout = 60.0f;

class RulesCheckpointRunTest : public race_test::ScriptedRaceTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    ScriptedRaceTest::SetUp();
    sensor = CarSensor("PlayerSensor", engine::Vector3(0, -50, 0));
  }

  CheckpointSet& BuildRun(int gates) {
    BuildRace(RaceType::Checkpoints, 1);
    set = BuildGates(gates);
    set->Init(kTimeout);
    CheckpointSet::CheckpointsChangedEvent.Add(&changes, &IntProbe::Hit);
    StartRace();
    set->RaceStarted();
    raceStart = engine::Time::GameTime();
    return *set;
  }

  void Play(const Move& move) {
    if (move.what == 'T') {
      Seconds(kTimeout - (engine::Time::GameTime() - raceStart) + 0.1f);
      return;
    }
    const char* zone = move.what == 'P' ? "Perfect" : move.what == 'L' ? "FailLeft" : "FailRight";
    engine::GameObject* object = Zone(*set, move.gate, zone);
    ASSERT_NE(object, nullptr);
    Enter(*object, *sensor);
    Seconds(1.0f);
  }

  CheckpointSet* set = nullptr;
  engine::Collider* sensor = nullptr;
  IntProbe changes;
  float raceStart = 0;
};

TEST_P(RulesCheckpointRunTest, CountsPerfectPassesAndEndsTheRun) {
  const RunCase& c = GetParam();
  BuildRun(c.gates);
  ASSERT_EQ(set->CheckpointCount(), c.gates);
  for (const Move& move : c.moves) Play(move);

  EXPECT_EQ(changes.values, c.changes);
  EXPECT_TRUE(set->IsFinished());
  EXPECT_EQ(set->SuccessfulCheckpoints(), c.result);
  const RaceResult& result = Race().racerResults.at(0);
  EXPECT_EQ(result.racerID, 0);
  EXPECT_EQ(result.otherGoalCount, c.result);
  // The run is won only with every gate passed perfectly.
  EXPECT_EQ(result.otherGoalCount == set->CheckpointCount(), c.result == c.gates);
  EXPECT_EQ(LitGates(*set), c.lit);
  for (const std::string& line : c.logLines) EXPECT_TRUE(log.Contains(line)) << line;
  // The race controller heard of the end once.
  EXPECT_TRUE(log.Contains("[Game/Checkpoint] Finished in: "));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RulesCheckpointRunTest,
    ::testing::Values(
        RunCase{"AllPerfect", 3, {{'P', 0}, {'P', 1}, {'P', 2}}, {1, 2, 3}, 3, "000",
                {"[Checkpoint] Passed by: 0 success: YES", "[Checkpoint] Passed by: 2 success: YES"}},
        // The first zone entered decides; the centre zone entered after a side zone is ignored.
        RunCase{"FailThenPerfectInTheSameGate", 3, {{'L', 0}, {'P', 0}, {'P', 1}, {'P', 2}}, {0, 1, 2}, 2, "000",
                {"[Checkpoint] Passed by: 0 success: NO"}},
        RunCase{"FailOnTheRightCountsNothing", 2, {{'R', 0}, {'R', 1}}, {0, 0}, 0, "00", {}},
        // Gate 1 goes dark and is lost for good; gate 2 stays lit but cannot count again.
        RunCase{"SkippedGate", 4, {{'P', 0}, {'P', 2}, {'P', 1}, {'P', 3}}, {1, 2, 3}, 3, "0010",
                {"[Checkpoint] Passed by: 2 success: YES"}},
        // Going round the expected gate straight to the last one ends the run there.
        RunCase{"SkipToTheLastGate", 3, {{'P', 0}, {'P', 2}}, {1, 2}, 2, "001", {}},
        RunCase{"TimeOut", 3, {{'P', 0}, {'T'}}, {1}, 1, "011", {}},
        RunCase{"PassAfterTheTimeOut", 3, {{'P', 0}, {'T'}, {'P', 1}}, {1}, 1, "011",
                {"[Checkpoint] Passed by: 1 success: YES", "[Checkpoint] Race already finished, ignoring"}},
        RunCase{"TenGatesOneFail",
                10,
                {{'P', 0}, {'P', 1}, {'P', 2}, {'L', 3}, {'P', 4}, {'P', 5}, {'P', 6}, {'P', 7}, {'P', 8}, {'P', 9}},
                {1, 2, 3, 3, 4, 5, 6, 7, 8, 9},
                9,
                "0000000000",
                {"[Checkpoint] Passed by: 3 success: NO"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Numbering, the first two gates lit, the rest dark from their first frame.
TEST_F(RulesCheckpointRunTest, InitNumbersTheGatesAndLightsTheFirstTwo) {
  BuildRace(RaceType::Checkpoints, 1);
  set = BuildGates(5);
  set->Init(kTimeout);
  Frames(1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Gate(*set, k)->num, k);
  EXPECT_EQ(LitGates(*set), "11000");
  EXPECT_EQ(set->CurrentCheckpointIndex(), 0);
  EXPECT_EQ(set->SuccessfulCheckpoints(), 0);
  EXPECT_FLOAT_EQ(set->Timeout(), kTimeout);
  // A dark gate's zones are off with it, so a car cannot pass it.
  Enter(*Zone(*set, 3, "Perfect"), *sensor);
  EXPECT_FALSE(Gate(*set, 3)->IsPassed());
}

TEST_F(RulesCheckpointRunTest, TheTimeLimitCountsGameTimeAndStandsStillInAPause) {
  BuildRun(3);
  Seconds(20.0f);
  Game().Pause();
  Seconds(100.0f);
  EXPECT_FALSE(set->IsFinished()) << "paused: the limit stands still";
  Game().Resume();
  Seconds(kTimeout - 20.0f - 0.1f);
  EXPECT_FALSE(set->IsFinished());
  Seconds(0.2f);
  EXPECT_TRUE(set->IsFinished());
  EXPECT_EQ(Race().racerResults.at(0).otherGoalCount, 0);
}

TEST_F(RulesCheckpointRunTest, TheRaceStartStartsTheOverlaysCountdownInWholeSeconds) {
  engine::GameObject* hud = engine::GameObject::Create("CheckpointCountdown");
  auto* display = hud->AddComponent<CheckpointCountdownDisplay>();
  BuildRace(RaceType::Checkpoints, 1);
  set = BuildGates(2);
  set->Init(42.7f);
  StartRace();
  ASSERT_FALSE(hud->ActiveSelf());
  set->RaceStarted();
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_EQ(display->currentTime, 42);
  // The run itself still ends at the exact limit.
  Seconds(42.6f);
  EXPECT_FALSE(set->IsFinished());
  Seconds(0.2f);
  EXPECT_TRUE(set->IsFinished());
}

TEST_F(RulesCheckpointRunTest, WithoutTheOverlaysCountdownTheRunStillStarts) {
  BuildRun(2);
  EXPECT_TRUE(set->IsInvoking("RaceTimedOut"));
}

TEST_F(RulesCheckpointRunTest, TheLastGateCancelsTheTimeLimit) {
  BuildRun(2);
  Play({'P', 0});
  Play({'P', 1});
  ASSERT_TRUE(set->IsFinished());
  EXPECT_FALSE(set->IsInvoking("RaceTimedOut"));
  Seconds(kTimeout);
  // Nothing more reached the race controller.
  size_t finishes = 0;
  for (const auto& line : log.Lines()) finishes += line.text.find("[Game/Checkpoint] Finished in: ") != std::string::npos;
  EXPECT_EQ(finishes, 1u);
}

TEST_F(RulesCheckpointRunTest, AMissingTemplateGivesNoSetAndAnError) {
  EXPECT_EQ(CheckpointSet::Create("NoSuchLayout"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TrackLayouts/Checkpoints/NoSuchLayout"));
}

TEST_F(RulesCheckpointRunTest, AMissingGateIsReportedAndSkipped) {
  BuildRace(RaceType::Checkpoints, 1);
  set = BuildGates(3);
  set->checkpoints[1].Reset();
  set->Init(kTimeout);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Checkpoint] Gate 1 of Checkpoints is missing"));
  CheckpointSet::CheckpointsChangedEvent.Add(&changes, &IntProbe::Hit);
  StartRace();
  Play({'P', 0});
  Play({'P', 2});
  EXPECT_EQ(changes.values, (std::vector<int>{1, 2}));
  EXPECT_TRUE(set->IsFinished());
}

// Moves its kinematic body along +z by a fixed step per physics step.
class Driver : public engine::Behaviour {
 public:
  float perStep = 0.4f;
  void FixedUpdate() override { transform().Translate(engine::Vector3(0, 0, perStep), engine::Space::World); }
};

// Records which colliders entered the zone it sits on.
class ZoneProbe : public engine::Behaviour {
 public:
  std::vector<std::string> entered;
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().Name()); }
};

class RulesCheckpointDriveTest : public RulesCheckpointRunTest {
 protected:
  // A car driving at x along the road: a body box (not a car collider) and its marked sensor.
  engine::GameObject* Car(const std::string& name, float x, bool marked) {
    engine::GameObject* car = engine::GameObject::Create(name);
    car->transform().SetPosition(engine::Vector3(x, 1.0f, 0.0f));
    car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    car->AddComponent<Driver>();
    auto* body = car->AddComponent<engine::BoxCollider>();
    body->SetSize(engine::Vector3(2.0f, 1.0f, 4.0f));
    engine::GameObject* sensor = engine::GameObject::Create(name + "Sensor");
    sensor->transform().SetParent(&car->transform(), false);
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetTrigger(true);
    if (marked) sensor->AddComponent<CarCollider>();
    return car;
  }
};

TEST_F(RulesCheckpointDriveTest, ACarDrivenThroughTheGatesByPhysicsScoresItsPasses) {
  BuildRun(3);
  auto* probe = Zone(*set, 0, "FailRight")->AddComponent<ZoneProbe>();
  // Traffic without a car collider goes first and counts for nothing.
  Car("Traffic", 0.0f, false);
  Seconds(2.0f);
  EXPECT_FALSE(Gate(*set, 0)->IsPassed());
  EXPECT_TRUE(changes.values.empty());
  // The player's body reaches into the right fail zone while its sensor is in the centre.
  Car("Player", 1.8f, true);
  Seconds(5.0f);
  EXPECT_NE(std::find(probe->entered.begin(), probe->entered.end(), "Player"), probe->entered.end())
      << "the body does overlap the fail zone";
  EXPECT_EQ(changes.values, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(set->IsFinished());
  EXPECT_EQ(Race().racerResults.at(0).otherGoalCount, 3);
}

TEST_F(RulesCheckpointDriveTest, ASensorInTheSideZoneFailsTheGate) {
  BuildRun(2);
  Car("Player", -5.0f, true);
  Seconds(4.0f);
  EXPECT_EQ(changes.values, (std::vector<int>{0, 0}));
  EXPECT_TRUE(set->IsFinished());
}

}  // namespace
}  // namespace rules_test
