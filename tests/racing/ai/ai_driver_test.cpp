/*
 * Tests the computer drivers, from the skill formula up to a whole race. AiTest cases use single
 * objects; LoopRaceTest cases build a race on a closed loop of path points, place cars on it by
 * distance and run frames. They then read the driver's outputs, the car's state, the track's
 * progress data or the log. Race switches and car data are set before the step that reads them, so
 * the order of the set-up lines matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ai_test_support.h"
#include "data/race_data.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "racing/ai/ai_car.h"
#include "racing/ai/ai_car_controller.h"
#include "racing/ai/ai_manager.h"
#include "racing/ai/ai_speed_limits_selector.h"
#include "racing/ai/opponent_hunter.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_switches.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/mobile_car_controller.h"

namespace ai_test {
namespace {

using engine::LogLevel;

// --- skill and rubber band ---

struct SkillCase {
  float skill;
  float modifier;
  // Negative when the car is behind the player.
  int pointsAhead;
  float factor;
};

TEST_F(AiTest, RubberBandStretchesTheSkillWithinItsClamps) {
  const SkillCase cases[] = {
      {1.2f, 0.5f, 0, 1.2f},     // level with the player
      {1.2f, 0.5f, -10, 1.5f},   // ten points behind: + half the modifier
      {1.2f, 0.5f, 10, 1.05f},   // ten points ahead: - a quarter of it
      {1.2f, 0.5f, -5, 1.5f},    // five behind is already the full stretch
      {1.2f, 0.5f, 3, 1.05f},    // 2.5 ahead is already the full slow-down
      {1.2f, 0.5f, -2, 1.32f},   // in between it is linear
      {2.0f, 0.0f, 0, 1.75f},    // clamped above
      {0.1f, 0.0f, 0, 0.25f},    // and below
      {1.5f, 1.0f, -10, 1.75f},  // the stretch is clamped too
      {0.3f, 1.0f, 10, 0.25f},
      {1.0f, 0.0f, -40, 1.0f},   // no modifier: no rubber band
  };
  engine::GameObject* object = engine::GameObject::Create("Driver");
  AICar* driver = object->AddComponent<AICar>();
  for (const SkillCase& c : cases) {
    driver->SetBaseSkill(c.skill);
    driver->SetSkill(AICar::RubberBand(c.pointsAhead, c.modifier));
    EXPECT_NEAR(driver->ThrottleFactor(), c.factor, 1e-5f) << c.skill << " " << c.modifier << " " << c.pointsAhead;
    EXPECT_NEAR(driver->MaxSpeedFactor(), c.factor, 1e-5f) << c.skill << " " << c.modifier << " " << c.pointsAhead;
  }
}

TEST_F(AiTest, TheManagerHandsOutTheMapSkillAndWarnsOutsideItsTable) {
  engine::GameObject* object = engine::GameObject::Create("AIManager");
  AIManager* manager = object->AddComponent<AIManager>();
  EXPECT_EQ(AIManager::instance.Get(), manager);
  manager->InitForRacerCount(4, 1.2f, 0.5f, 0.9f);
  ASSERT_EQ(manager->skillDatas.size(), 4u);
  // Id 0 is the player, whose entry stays neutral whatever the map says.
  const AISkillData player = manager->GetSkillData(0);
  EXPECT_FLOAT_EQ(player.baseSkill, 1.0f);
  EXPECT_FLOAT_EQ(player.modifier, 0.0f);
  EXPECT_FLOAT_EQ(player.nitroFactor, 0.0f);
  for (int id = 1; id < 4; ++id) {
    const AISkillData opponent = manager->GetSkillData(id);
    EXPECT_FLOAT_EQ(opponent.baseSkill, 1.2f) << id;
    EXPECT_FLOAT_EQ(opponent.modifier, 0.5f) << id;
    EXPECT_FLOAT_EQ(opponent.nitroFactor, 0.9f) << id;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

  // One past the end, below zero and far outside. The fallback differs from the player's entry in
  // its nitro factor, 1 instead of 0.
  for (int id : {4, -1, 100}) {
    // Cleared each time so that the warning found below belongs to this id.
    log.Clear();
    const AISkillData missing = manager->GetSkillData(id);
    EXPECT_FLOAT_EQ(missing.baseSkill, 1.0f);
    EXPECT_FLOAT_EQ(missing.modifier, 0.0f);
    EXPECT_FLOAT_EQ(missing.nitroFactor, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AIManager] Getting skill for nonexistent id: " + std::to_string(id)));
  }
}

TEST_F(LoopRaceTest, EachOpponentDrivesWithTheMapSkillStretchedByItsDistanceToThePlayer) {
  BuildRace({.racers = 3, .skill = 1.2f, .skillModifier = 0.5f, .nitroFactor = 0.9f});
  Frames(1);
  for (int id = 1; id < 3; ++id) {
    ASSERT_NE(DriverOf(id), nullptr) << id;
    EXPECT_FLOAT_EQ(DriverOf(id)->aiSkillModifierBase, 1.2f);
    EXPECT_FLOAT_EQ(DriverOf(id)->aiSkillModifyFactor, 0.5f);
    EXPECT_FLOAT_EQ(DriverOf(id)->NitroFactor(), 0.9f);
  }
  EXPECT_EQ(DriverOf(0), nullptr) << "the player drives the car";
  StartRace();
  for (int id = 0; id < 3; ++id) Pin(id);

  // Car 1 stays on the grid, the player twelve points ahead of it and car 2 seven points ahead
  // of the player (each less than half a lap from the line, so the progress follows forward,
  // one point per frame).
  PlaceOnLoop(0, 12 * 9.0f);
  // The points are nine metres apart, so car 2 is seven points in front of the player, who stands
  // at point 12.
  PlaceOnLoop(2, 19 * 9.0f);
  // At one point per frame car 2 needs 19 frames to reach its count; 40 leave room to spare.
  Frames(40);
  // These distances are past the ends of the rubber band, so the factors below are its full
  // values: 1.2 * 1.25 = 1.5 and 1.2 * 0.875 = 1.05.
  ASSERT_LE(Track().GetPointDistanceFromPlayer(1), -5);
  ASSERT_GE(Track().GetPointDistanceFromPlayer(2), 3);
  EXPECT_NEAR(DriverOf(1)->ThrottleFactor(), 1.5f, 1e-5f);
  EXPECT_NEAR(DriverOf(2)->ThrottleFactor(), 1.05f, 1e-5f);
  // The limit on the drivetrain is the car's own top speed times the same factor.
  EXPECT_NEAR(CarOf(1).dt->forcedSpeedLimit, DriverOf(1)->BaseMaxSpeed() * 1.5f, 1e-3f);
  EXPECT_NEAR(CarOf(2).dt->forcedSpeedLimit, DriverOf(2)->BaseMaxSpeed() * 1.05f, 1e-3f);
  // The throttle output is not cut at 1; the skill passes through it.
  EXPECT_NEAR(DriverOf(1)->outputThrottle, 1.5f, 1e-5f);
}

TEST_F(LoopRaceTest, EachOpponentCapsItsSpeedByItsOwnCarsTopSpeed) {
  BuildRace({.racers = 3});
  // Upgrades and cars differ: none of these is the vehicle model's built-in 300.
  const float topSpeeds[] = {41.0f, 37.5f, 52.0f};
  for (int id = 0; id < 3; ++id) {
    RaceData::current->racers[static_cast<size_t>(id)].carParams.dtParams.maxSpeed = topSpeeds[id];
  }
  // Has to follow the changes above, since this is the step that carries the race data into the
  // cars.
  Track().SetupCars(Game().CarList());
  Frames(1);
  // Starts at 1 because the player's car has no computer driver here.
  for (int id = 1; id < 3; ++id) {
    ASSERT_NE(DriverOf(id), nullptr) << id;
    EXPECT_FLOAT_EQ(DriverOf(id)->BaseMaxSpeed(), topSpeeds[id]) << id;
  }
}

TEST_F(LoopRaceTest, AForcedEndEstimatesTheFirstOpponentAtItsOwnSkill) {
  BuildRace({.racers = 3, .skill = 1.25f, .laps = 2});
  Frames(1);
  // Length of the closed path. The modulo joins the last point to the first, so the final stretch
  // is counted.
  float chain = 0;
  for (size_t i = 0; i < Track().points.size(); ++i) {
    chain += engine::math::Distance(Track().points[i]->transform().Position(),
                                    Track().points[(i + 1) % Track().points.size()]->transform().Position());
  }
  // For example, a chain of 400 at skill 1.25 would give 1.6 * 400 / 50 = 12.8 seconds a lap and
  // 25.6 for both.
  Track().ForceFinishRace();
  // 1.6 times the chain, at 40 a second times the skill, two laps.
  EXPECT_NEAR(Track().GetTotalTimeForRacer(1), 1.6f * chain / (40.0f * 1.25f) * 2.0f, 1e-2f);
}

// --- cars ahead and alongside ---

struct AheadCase {
  // A row says whether a car at ownSpeed should steer round one at otherSpeed in front of it. The
  // limit lies at 94 % of the own speed, so the first two rows stand on either side of it.
  float ownSpeed;
  float otherSpeed;
  bool avoided;
};

TEST_F(LoopRaceTest, ASlowerCarAheadIsAvoidedAFasterOneIsNot) {
  const AheadCase cases[] = {
      {20.0f, 19.0f, false},  // 95 % counts as faster than 94 %
      {20.0f, 18.0f, true},   // 90 % is in the way
      {20.0f, 25.0f, false},
      {20.0f, 0.0f, true},
      {10.0f, 9.0f, true},
  };
  BuildRace({.racers = 3});
  StartRace();
  for (int id = 0; id < 3; ++id) Pin(id);
  // Keeps the player far from the two cars under test.
  PlaceOnLoop(0, 200.0f);
  PlaceOnLoop(1, 20.0f);
  PlaceOnLoop(2, 27.0f);  // about ten metres ahead on the same line
  for (const AheadCase& c : cases) {
    // Speeds are written straight into the drivetrains, so each row gets its exact ratio without
    // the cars having to drive up to it.
    CarOf(1).dt->velo = c.ownSpeed;
    CarOf(2).dt->velo = c.otherSpeed;
    Frames(1);
    EXPECT_EQ(DriverOf(1)->IsObstacleAhead(), c.avoided) << c.ownSpeed << " vs " << c.otherSpeed;
    if (c.avoided) {
      // Steering round it ignores the path: a fixed share of the lock that fades with speed.
      const float share = c.ownSpeed > 0.75f * DriverOf(1)->turnMaxSpeed ? 0.4f : 0.2f;
      // The side it passes on is left open, hence the absolute value. With a share of 0.4 at speed
      // 20 the steering is 0.4 * 70 / 90, about 0.31.
      EXPECT_NEAR(std::fabs(DriverOf(1)->outputSteer), share * (1.0f - c.ownSpeed / 90.0f), 1e-4f);
    }
  }
  EXPECT_FALSE(DriverOf(2)->IsObstacleAhead()) << "nothing is ahead of the leading car";
}

TEST_F(LoopRaceTest, APathPointFarToTheSideSteersPastFullLockAndDrifts) {
  BuildRace({.racers = 2});
  StartRace();
  for (int id = 0; id < 2; ++id) Pin(id);
  PlaceOnLoop(0, 200.0f);
  PlaceOnLoop(1, 20.0f);
  // Turned a quarter off the racing line: the next point lies almost straight beside it.
  Car& car = CarOf(1);
  // The rotation along the path is kept and turned from there, so the angle is relative to the
  // racing line.
  const engine::Quaternion along = car.transform().Rotation();
  car.transform().SetRotation(along * engine::math::AngleAxis(-90.0f, engine::Vector3(0, 1, 0)));
  // Hands the new rotation to the physics before the frame runs, so that it does not work with the
  // old one.
  engine::Physics::SyncTransforms();
  Frames(1);
  // The driver's output goes beyond the usual range of one, and its sign depends on the side, so
  // only the size is checked.
  EXPECT_GT(std::fabs(DriverOf(1)->outputSteer), 4.0f) << "up to five times full lock, as the skill's steer factor gives";
  EXPECT_LE(std::fabs(DriverOf(1)->outputSteer), 5.0f);
  EXPECT_TRUE(DriverOf(1)->outputDrift);
}

// --- stuck cars ---

TEST_F(LoopRaceTest, ACarStuckForJustOverThreeSecondsIsPutBackAheadOfItsNearestPoint) {
  BuildRace({.racers = 3});
  StartRace();
  Pin(1);
  PlaceOnLoop(1, 90.0f);  // on point 10, well ahead of the others
  // Remembered before the wait: the place where the car is put back is counted from this point.
  const int nearest = Track().GetNearestPointIndex(CarOf(1).transform().Position());
  ASSERT_EQ(nearest, 10);
  log.Clear();
  // Stops just short of the three second limit, to show that the reset does not come early.
  Seconds(2.8f);
  EXPECT_FALSE(log.Contains("[Game] Reset car: 1"));
  EXPECT_GT(DriverOf(1)->StuckTime(), 2.7f);
  bool reset = false;
  // Up to half a second more, one frame at a time, and out at the first reset, so that the
  // position is read before the car drives on.
  for (int frame = 0; frame < 30 && !reset; ++frame) {
    Frames(1);
    reset = log.Contains("[Game] Reset car: 1");
  }
  ASSERT_TRUE(reset);
  // Three points further than the nearest one, 10 + 3.
  const engine::GameObject& target = *Track().points[13];
  const engine::Vector3 position = CarOf(1).transform().Position();
  EXPECT_LT(engine::math::Distance(position, target.transform().Position()), 1.5f) << "beside the point, by its id";
  // The driver's path index must move along with the car, or it would steer for a point it has
  // already left behind.
  EXPECT_EQ(DriverOf(1)->CurrentPathPoint(), Track().GetNearestPointIndex(position));
  EXPECT_EQ(DriverOf(1)->CurrentPathPoint(), 13);
  // Counting starts again from zero, so the car gets the full time to drive off before another
  // reset.
  EXPECT_FLOAT_EQ(DriverOf(1)->StuckTime(), 0.0f);
  EXPECT_FALSE(log.Contains("[Game] Reset car: 2"));
}

struct StuckCase {
  // Also used as the test's name suffix, so it may hold only letters, digits and underscores.
  std::string state;
  bool putBack;
};

// Combines the race set-up with a parameter, so each state runs in a race of its own.
class StuckAfterItsRace : public LoopRaceTest, public testing::WithParamInterface<StuckCase> {};

// A finished car still drives round (the player's car under a computer driver after the line);
// a wrecked or eliminated one has nobody driving it.
TEST_P(StuckAfterItsRace, IsPutBackOnlyWhileSomebodyDrivesIt) {
  BuildRace({.racers = 2});
  StartRace();
  Pin(1);
  const StuckCase& c = GetParam();
  if (c.state == "finished") Track().SetRacerFinished(1);
  if (c.state == "wrecked") CarOf(1).Explode();
  // Switching the input off is how this case takes the driver away from a car that is otherwise
  // whole.
  if (c.state == "eliminated") CarOf(1).ToggleInput(false);
  log.Clear();
  // Well past the three second limit, so a missing reset cannot be a matter of waiting too
  // briefly.
  Seconds(5.0f);
  EXPECT_EQ(log.Contains("[Game] Reset car: 1"), c.putBack) << c.state;
}

INSTANTIATE_TEST_SUITE_P(States, StuckAfterItsRace,
                         testing::Values(StuckCase{"finished", true}, StuckCase{"wrecked", false},
                                         StuckCase{"eliminated", false}),
                         [](const testing::TestParamInfo<StuckCase>& info) { return info.param.state; });

// --- nitro ---

TEST_F(AiTest, TheEndOfANitroBurstBrakesForOneFrame) {
  engine::GameObject* object = engine::GameObject::Create("Car");
  auto* controller = object->AddComponent<AICarController>();
  // The controller brings its own driver along; the test sets that driver's output by hand and
  // watches what the controller makes of it.
  ASSERT_TRUE(controller->ai);
  AICar& driver = *controller->ai;
  Frames(1);
  driver.nitro = true;
  Frames(1);
  EXPECT_TRUE(controller->nitro);
  EXPECT_FLOAT_EQ(controller->brake, 0.0f);
  driver.nitro = false;
  Frames(1);
  EXPECT_FALSE(controller->nitro);
  // The brake answers to the change from nitro on to off. In the next frame there is no change any
  // more, so it is released.
  EXPECT_FLOAT_EQ(controller->brake, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(controller->brake, 0.0f);
}

// The moments (race seconds) at which the driver's nitro output switched on and off.
struct Bursts {
  // Times count from the start of the recording, not from the start of the race, and on[i] pairs
  // with off[i] if nitro was off when recording began.
  std::vector<float> on;
  std::vector<float> off;
};

// Runs the game itself, one frame at a time, and notes a time whenever the output differs from the
// frame before. A moment is therefore exact to about one frame, 1/60 s, which is why the checks on
// it allow 0.05.
Bursts RecordBursts(const AICar& driver, float seconds) {
  Bursts bursts;
  bool last = driver.nitro;
  const float start = engine::Time::GameTime();
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
    engine::FrameLoop::RunFrames(1);
    if (driver.nitro != last) (driver.nitro ? bursts.on : bursts.off).push_back(engine::Time::GameTime() - start);
    last = driver.nitro;
  }
  return bursts;
}

TEST_F(LoopRaceTest, NitroFiresInBurstsAfterTheStart) {
  BuildRace({.racers = 2, .nitroFactor = 0.9f});
  Frames(1);
  // Stops 0.2 s before the start, so that no early burst is missed; the same 0.2 is taken off the
  // first burst's time below.
  Seconds(GameController::startDelay - 0.2f);
  ASSERT_FALSE(Game().raceStarted);
  // Long enough for two whole bursts even with the longest waits: 10 + 1.8 + 15 + 1.8 = 28.6
  // seconds.
  const Bursts bursts = RecordBursts(*DriverOf(1), 45.0f);
  ASSERT_GE(bursts.on.size(), 2u);
  ASSERT_GE(bursts.off.size(), 2u);
  const float start = 0.2f;
  // The first burst comes 2 to 10 seconds after the start.
  EXPECT_GE(bursts.on[0] - start, 2.0f - 0.05f);
  EXPECT_LE(bursts.on[0] - start, 10.0f + 0.05f);
  for (size_t i = 0; i < bursts.off.size(); ++i) {
    // A burst lasts two seconds times the nitro factor, here 1.8.
    EXPECT_NEAR(bursts.off[i] - bursts.on[i], 0.9f * 2.0f, 0.05f) << i;
    // The last burst recorded may have no successor. Between two bursts the pause is 8 to 15
    // seconds.
    if (i + 1 < bursts.on.size()) {
      EXPECT_GE(bursts.on[i + 1] - bursts.off[i], 8.0f - 0.05f) << i;
      EXPECT_LE(bursts.on[i + 1] - bursts.off[i], 15.0f + 0.05f) << i;
    }
  }
}

TEST_F(LoopRaceTest, AutopilotDrivesThePlayersCarWithoutRubberBandOrNitro) {
  // Set before the race is built, because it decides who gets to drive car 0.
  RaceSwitches::autopilot = true;
  BuildRace({.racers = 2, .skill = 0.8f, .skillModifier = 0.5f});
  Frames(1);
  ASSERT_NE(DriverOf(0), nullptr);
  EXPECT_TRUE(CarOf(0).isPlayer) << "still the player's car for the race, camera and HUD";
  EXPECT_EQ(dynamic_cast<MobileCarController*>(CarOf(0).dt->input.Get()), nullptr);
  // The map's 0.8 and 0.5 are for opponents; the autopilot drives at a plain 1 with no stretch.
  EXPECT_FLOAT_EQ(DriverOf(0)->aiSkillModifierBase, 1.0f);
  EXPECT_FLOAT_EQ(DriverOf(0)->aiSkillModifyFactor, 0.0f);
  StartRace();
  const Bursts bursts = RecordBursts(*DriverOf(0), 20.0f);
  EXPECT_TRUE(bursts.on.empty());
  EXPECT_FLOAT_EQ(DriverOf(0)->ThrottleFactor(), 1.0f);
  EXPECT_GT(Track().racerDatas[0].totalPointIndex, 10) << "it follows the path";
}

TEST_F(LoopRaceTest, TheHuntingAutopilotCrawlsAndSteersAtAnOpponentPassingOnItsLeft) {
  RaceSwitches::hunt = true;
  RaceSwitches::autopilot = true;
  BuildRace({.racers = 3});
  Frames(1);
  // The hunter is the car's input, while an ordinary driver on the same car supplies the path that
  // it follows when nobody is near.
  auto* hunter = dynamic_cast<OpponentHunter*>(CarOf(0).dt->input.Get());
  ASSERT_NE(hunter, nullptr);
  ASSERT_NE(DriverOf(0), nullptr) << "it still follows the path";
  StartRace();
  // Car 0 is left out, as it has to be free to move.
  for (int id = 1; id < 3; ++id) Pin(id);
  PlaceOnLoop(1, 200.0f);
  PlaceOnLoop(2, 160.0f);
  PlaceOnLoop(0, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(hunter->throttle, DriverOf(0)->outputThrottle) << "nobody near: it drives the path";
  // Speed is kept both in the rigid body and in the drivetrain, so both are set to make the car
  // count as rolling at 10.
  const auto rolling = [this] {
    CarOf(0).GetComponent<engine::Rigidbody>()->SetVelocity(CarOf(0).transform().Forward() * 10.0f);
    CarOf(0).dt->velo = 10.0f;
  };
  rolling();
  Frames(1);
  EXPECT_FLOAT_EQ(hunter->throttle, 0.0f) << "and crawls, letting the field come up";

  // An opponent alongside on its left, then one on its right.
  PlaceOnLoop(0, 0.0f);
  // Three metres ahead and four to the side; a negative offset is to the left.
  PlaceOnLoop(1, 3.0f, -4.0f);
  Frames(1);
  EXPECT_LT(hunter->steer, 0.0f) << "at the car on its left";
  EXPECT_FLOAT_EQ(hunter->throttle, 1.0f);
  PlaceOnLoop(1, 3.0f, 4.0f);
  // The hunter has moved in the meantime, so it goes back to the start and gets its rolling speed
  // again before the next check.
  PlaceOnLoop(0, 0.0f);
  rolling();
  Frames(1);
  EXPECT_FLOAT_EQ(hunter->throttle, 0.0f) << "a car on its right would strike the hunter's own flank";
  // A wrecked opponent is no quarry.
  PlaceOnLoop(1, 3.0f, -4.0f);
  // The car stands where it drew the hunter before, so a closed throttle now comes from the wreck
  // being ignored.
  CarOf(1).hitPoints = 0;
  PlaceOnLoop(0, 0.0f);
  rolling();
  Frames(1);
  EXPECT_FLOAT_EQ(hunter->throttle, 0.0f);
}

// --- path ---

class PathLength : public LoopRaceTest, public testing::WithParamInterface<int> {};

// Four points are the least a driver needs. Below that it logs a warning, switches itself off and
// has no path, so the car must stay where it is.
TEST_P(PathLength, FewerThanFourPointsLeaveTheDriverParked) {
  const int points = GetParam();
  BuildRace({.racers = 2, .points = points, .radius = 20.0f});
  StartRace();
  const engine::Vector3 start = CarOf(1).transform().Position();
  Seconds(3.0f);
  const bool parked = points < 4;
  EXPECT_EQ(log.Contains(LogLevel::Warning, "[AI] Less than 3 points!"), parked);
  EXPECT_EQ(DriverOf(1)->Enabled(), !parked);
  EXPECT_EQ(DriverOf(1)->HasPath(), !parked);
  const float moved = engine::math::Distance(start, CarOf(1).transform().Position());
  if (parked) {
    EXPECT_LT(moved, 0.5f);
  } else {
    EXPECT_GT(moved, 5.0f);
  }
}

// The values on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Points, PathLength, testing::Values(3, 4));

TEST_F(LoopRaceTest, ThePlayersCarHandedOverAtTheFinishFollowsThePathWithSkillOne) {
  BuildRace({.racers = 3, .skill = 0.8f, .skillModifier = 0.5f, .nitroFactor = 1.0f});
  StartRace();
  Seconds(1.0f);
  // The new controller is added first and then handed over as the car's input, in the middle of a
  // running race.
  CarOf(0).TogglePlayerControlled(false, *CarOf(0).gameObject().AddComponent<AICarController>());
  Frames(2);
  AICar* driver = DriverOf(0);
  ASSERT_NE(driver, nullptr);
  EXPECT_NE(dynamic_cast<AICarController*>(CarOf(0).dt->input.Get()), nullptr);
  // The driver was created after the start and still has to know that the race is on, or it would
  // wait on the track.
  EXPECT_TRUE(driver->IsRaceStarted());
  // The swap must leave one driver and one speed selector; a second set would give the car two
  // sources of output.
  EXPECT_EQ(CarOf(0).gameObject().GetComponents<AICar>().size(), 1u);
  EXPECT_EQ(CarOf(0).gameObject().GetComponents<AISpeedLimitsSelector>().size(), 1u);
  const int before = Track().racerDatas[0].totalPointIndex;
  const Bursts bursts = RecordBursts(*driver, 15.0f);
  EXPECT_TRUE(bursts.on.empty()) << "a driver taking over after the start fires no nitro";
  // Skill one, although the map asks for 0.8: what holds for the player's entry goes on holding
  // after the handover.
  EXPECT_FLOAT_EQ(driver->ThrottleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(driver->NitroFactor(), 0.0f);
  // More than ten points in 15 seconds shows that the car really drives on.
  EXPECT_GT(Track().racerDatas[0].totalPointIndex, before + 10);
}

TEST_F(LoopRaceTest, RemovingTheComputerDriverTakesItsPartsOffTheCar) {
  BuildRace({.racers = 2});
  StartRace();
  ASSERT_NE(DriverOf(1), nullptr);
  // The handover the other way round: a car with a computer driver gets a player's controller.
  CarOf(1).TogglePlayerControlled(true, *CarOf(1).gameObject().AddComponent<MobileCarController>());
  Frames(1);
  // Looked at a frame after the swap, by which time the old controller, its driver and the speed
  // selector must all be gone.
  EXPECT_EQ(CarOf(1).GetComponent<AICar>(), nullptr);
  EXPECT_EQ(CarOf(1).GetComponent<AISpeedLimitsSelector>(), nullptr);
  EXPECT_EQ(CarOf(1).GetComponent<AICarController>(), nullptr);
  EXPECT_NE(dynamic_cast<MobileCarController*>(CarOf(1).dt->input.Get()), nullptr);
}

// --- a whole race ---

TEST_F(LoopRaceTest, ComputerDriversFinishTheRaceAndTheRaceAsksForTheMenu) {
  // Without it nobody would drive car 0, and the race could not be finished by all three.
  RaceSwitches::autopilot = true;
  BuildRace({.racers = 3, .laps = 1});
  StartRace();
  const std::string menuAsked = "[Game] Loading \"Menu\"";
  // Advances by whole seconds and stops once the request is logged, so 90 is a ceiling and not the
  // usual length.
  for (int second = 0; second < 90 && !log.Contains(menuAsked); ++second) Seconds(1.0f);
  ASSERT_TRUE(log.Contains(menuAsked));
  for (int id = 0; id < 3; ++id) {
    EXPECT_TRUE(log.Contains("[Game] Race finished by: " + std::to_string(id))) << id;
  }
  // No id in the text, so it matches a reset of any car: none may get stuck on a clear lap.
  EXPECT_FALSE(log.Contains("[Game] Reset car:"));
  EXPECT_TRUE(RaceData::current->isFinished);
}

}  // namespace
}  // namespace ai_test
