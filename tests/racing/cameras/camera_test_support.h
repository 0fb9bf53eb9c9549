#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "racing/cameras/follow_camera.h"
#include "racing/session/test_race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace camera_test {

// A clean engine with the camera types declared and the camera's car hook set.
class CameraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  testing_support::LogCapture log;
};

// A race camera rig (root, inner anchor, camera) following a car whose parts stand still:
// the test writes the car's speed and its driver's input, nothing simulates them.
class FollowCameraTest : public CameraTest {
 protected:
  void SetUp() override;

  // The car drives straight ahead (+z) at signed speed `velo`.
  void Drive(float velo, float throttle = 1.0f, float brake = 0.0f, float steer = 0.0f);
  // Lights nitro with `tanks` whole tanks left.
  void Nitro(bool on, int tanks = 4);

  // The race the camera follows to its finish.
  std::unique_ptr<TestRaceSession> race;
  FollowCamera* rig = nullptr;
  engine::GameObject* inner = nullptr;
  engine::Camera* camera = nullptr;
  Car* car = nullptr;
};

}  // namespace camera_test
