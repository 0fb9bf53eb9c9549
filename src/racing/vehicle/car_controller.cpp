/*
 * Holds the shared base behaviour of drivers: switching on and off, clearing the nitro request and
 * removal.
 */
#include "racing/vehicle/car_controller.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"

void CarController::Toggle(bool enable) {
  SetEnabled(enable);
  if (enable) return;
  // The values are cleared because a disabled driver no longer writes them, and the last ones
  // would otherwise stay in force. Enabling does not bring them back.
  steer = 0;
  throttle = 0;
  brake = 0;
  drift = false;
  nitro = false;
}

void CarController::ResetNitro() { nitro = false; }

void CarController::Remove() { engine::Destroy(this); }

std::string CarController::GetDebugString() { return {}; }

void CarController::DeclareType() {

  engine::Reflect<CarController>("CarController")
      .Base<engine::Behaviour>()
      .Field("steer", &CarController::steer)
      .Field("throttle", &CarController::throttle)
      .Field("brake", &CarController::brake)
      .Field("drift", &CarController::drift)
      .Field("nitro", &CarController::nitro)
      .Method("ResetNitro", &CarController::ResetNitro)
      .Method("Remove", &CarController::Remove);
}
