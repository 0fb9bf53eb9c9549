#pragma once
#include <string>

#include "platform/scene/behaviour.h"

// What a driver hands the vehicle model: the values are written every frame by the driver and
// read by the model in the physics steps in between. The model reads everything but `drift`
// (a car drifts whenever it steers harder than half).
class CarController : public engine::Behaviour {
 public:
  static void DeclareType();

  // -1 full left .. 1 full right.
  float steer = 0;
  // 0..1.
  float throttle = 0;
  // 0..1; near standstill it drives the car backward.
  float brake = 0;
  bool drift = false;
  // Nitro burns while this is set and fuel lasts.
  bool nitro = false;
  bool canBrake = true;
  bool aiCar = true;

  // Enables or disables the driver; disabling zeroes every value, so the car coasts.
  virtual void Toggle(bool enable);
  // Clears the nitro request (the tank ran dry or could not light).
  virtual void ResetNitro();
  // Destroys the driver component.
  virtual void Remove();
  virtual std::string GetDebugString();
};
