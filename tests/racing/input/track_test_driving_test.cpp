/*
 * Drives the player's car in the real development scene, from key presses through emulated tilt
 * and the driver to the physics. SetUp loads the physics settings, then the scene, and waits out
 * the start delay, so each test begins with the race running. Tests then measure position and
 * heading before and after a stretch of time, with wide limits, since they check the direction of
 * the response and not exact handling.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driver_input_test_support.h"
#include "platform/math/vector_math.h"
#include "platform/physics/physics.h"
#include "platform/scenes/scene_manager.h"
#include "racing/race/game_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/gyro_control.h"
#include "racing/vehicle/mobile_car_controller.h"

namespace input_test {
namespace {

using engine::KeyCode;
using engine::Vector3;

// The development track started on its own, with the game's types declared as the game does:
// the player's car takes its driver from the hook, and on this machine without motion sensors
// the steering keys lean the emulated tilt.
class TrackTestDriving : public DriverInputTest {
 protected:
  // The physics settings come before the scene, so its bodies are created under them. Each step is
  // asserted because the later ones use the controller that the scene brings. The extra 0.1 second
  // takes the wait clearly past the start.
  void SetUp() override {
    DriverInputTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("TrackTest"));
    ASSERT_TRUE(GameController::instance);
    Frames(1);
    Seconds(GameController::startDelay + 0.1f);
    ASSERT_TRUE(GameController::instance->raceStarted);
  }
  // The computer cars have no drivers yet and stand on the grid in the player's way.
  void ParkTheOtherCars() {
    // Starts at 1 because car 0 is the player's. The cars are switched off rather than destroyed,
    // so the controller's list keeps its size and its pointers stay valid.
    for (size_t id = 1; id < GameController::instance->cars.size(); ++id) {
      GameController::instance->cars[id]->gameObject().SetActive(false);
    }
  }

  Car& Player() const { return *GameController::instance->cars[0]; }
  Vector3 Position() const { return Player().transform().Position(); }
  // Height is dropped before normalising, so pitching on a slope or under acceleration does not
  // count as turning.
  Vector3 Heading() const {
    Vector3 forward = Player().transform().Forward();
    forward.y = 0;
    return engine::math::Normalized(forward);
  }
  // The turn in degrees around the up axis, positive to the right and negative to the left. It
  // cannot tell turns beyond 180 degrees apart, so the stretches measured must stay short.
  float TurnSince(const Vector3& heading) const {
    return engine::math::SignedAngle(heading, Heading(), Vector3(0, 1, 0));
  }
};

TEST_F(TrackTestDriving, OnlyThePlayersCarGetsTheTiltDriver) {
  // The cast gives null both for another kind of driver and for none at all, so the check below
  // also passes for cars whose input is empty.
  auto* driver = dynamic_cast<MobileCarController*>(Player().dt->input.Get());
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->gyro.Get(), GyroControl::instance.Get());
  for (size_t id = 1; id < GameController::instance->cars.size(); ++id) {
    EXPECT_EQ(dynamic_cast<MobileCarController*>(GameController::instance->cars[id]->dt->input.Get()), nullptr) << id;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "the scene has no control buttons yet, and needs none";
}

TEST_F(TrackTestDriving, ThePlayersCarDrivesOffStraightAndTurnsWithTheKeys) {
  ParkTheOtherCars();
  const Vector3 start = Position();
  const Vector3 startHeading = Heading();
  Seconds(1.5f);
  EXPECT_GT(Player().dt->velo, 5.0f) << "it accelerates on its own";
  // The distance is projected on the starting heading, so sliding sideways or rolling back would
  // not satisfy it.
  EXPECT_GT(engine::math::Dot(Position() - start, startHeading), 4.0f) << "forward";
  EXPECT_LT(std::fabs(TurnSince(startHeading)), 0.5f) << "untouched, it keeps its heading";

  const Vector3 beforeRight = Heading();
  const Vector3 atRight = Position();
  Script().KeyDown(KeyCode::RightArrow);
  Seconds(0.5f);
  Script().KeyUp(KeyCode::RightArrow);
  EXPECT_GT(TurnSince(beforeRight), 30.0f) << "right";
  // The car must also have covered ground, which rules out turning on the spot.
  EXPECT_GT(engine::math::Distance(Position(), atRight), 3.0f);

  // Half a second without keys lets the wheels and the car settle. The new heading is taken after
  // that, so what remains of the right turn is not counted against the left one.
  Seconds(0.5f);
  const Vector3 beforeLeft = Heading();
  Script().KeyDown(KeyCode::A);
  Seconds(0.5f);
  Script().KeyUp(KeyCode::A);
  EXPECT_LT(TurnSince(beforeLeft), -30.0f) << "left";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace input_test
