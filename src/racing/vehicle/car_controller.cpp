#include "racing/vehicle/car_controller.h"

#include "platform/scene/world.h"

void CarController::Toggle(bool enable) {
  SetEnabled(enable);
  if (enable) return;
  steer = 0;
  throttle = 0;
  brake = 0;
  drift = false;
  nitro = false;
}

void CarController::ResetNitro() { nitro = false; }

void CarController::Remove() { engine::Destroy(this); }

std::string CarController::GetDebugString() { return {}; }
