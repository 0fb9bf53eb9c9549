#pragma once
#include "platform/scene/ref.h"
#include "racing/vehicle/car_controller.h"

class AICar;

// The computer driver's side of the driver contract: every frame it hands the vehicle model
// what the car's AICar decided. When a nitro burst ends the car brakes fully for that frame.
class AICarController : public CarController {
 public:
  static void DeclareType();

  engine::Ref<AICar> ai;
  bool previousNitro = false;

  AICarController() {
    canBrake = true;
    aiCar = true;
  }

  void OnCreate() override;
  void Update() override;
  // Also takes the driver itself and its speed-limit selector off the car.
  void Remove() override;
};
