/*
 * Relays the decisions of the car's AICar into the control fields of the driver contract. Creation
 * reuses a driver already on the car or adds one, and every update copies its outputs.
 */
#include "racing/ai/ai_car_controller.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "racing/ai/ai_car.h"
#include "racing/ai/ai_speed_limits_selector.h"

void AICarController::OnCreate() {
  AICar* driver = GetComponent<AICar>();
  if (!driver) driver = gameObject().AddComponent<AICar>();
  ai.Reset(driver);
}

void AICarController::Update() {
  AICar* driver = ai.Get();
  if (!driver) return;
  steer = driver->outputSteer;
  throttle = driver->outputThrottle;
  brake = driver->outputBrake;
  drift = driver->outputDrift;
  nitro = driver->nitro;
  // Has to follow the copy of the brake, which would otherwise overwrite it; nitro reading true,
  // false, false brakes on the second frame alone.
  if (previousNitro && !nitro) brake = 1.0f;
  previousNitro = nitro;
}

void AICarController::Remove() {
  if (auto* selector = GetComponent<AISpeedLimitsSelector>()) engine::Destroy(selector);
  if (AICar* driver = ai.Get()) engine::Destroy(driver);
  CarController::Remove();
}

void AICarController::DeclareType() {
  engine::Reflect<AICarController>("AICarController")
      .Base<CarController>()
      .Field("ai", &AICarController::ai)
      .Field("previousNitro", &AICarController::previousNitro);
}
