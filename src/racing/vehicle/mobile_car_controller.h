#pragma once
#include <string>

#include "platform/scene/ref.h"
#include "racing/vehicle/car_controller.h"

class DriveButtons;
class GyroControl;

// The player's driver: steers by tilt, always accelerates, and takes brake, drift and the nitro
// switch from the race's touch buttons.
class MobileCarController : public CarController {
 public:
  static void DeclareType();

  engine::Ref<GyroControl> gyro;
  engine::Ref<DriveButtons> buttons;
  // Below this tilt the steering is linear (times the threshold), above it quadratic.
  float quadThreshold = 1;
  float deadzone = 0;
  // The steering source.
  void (MobileCarController::*getSteer)() = nullptr;

  void Start() override;
  void Update() override;
  void GetSteerFromGyro();
  // Also clears the buttons' nitro switch.
  void ResetNitro() override;
  // The tilt source's raw reading and steering value.
  std::string GetDebugString() override;

  // A tilt value of -1..1 through the dead zone and the shaping, back in -1..1.
  static float ShapeSteer(float tilt, float deadzone, float quadThreshold);

 private:
  // The race's buttons; a car made before them finds them once they exist.
  DriveButtons* Buttons();
};
