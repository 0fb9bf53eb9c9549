/*
 * Keeps the list of race cars and gathers the parts of the selected one. Init fills the list but
 * selects nothing; SetFor then reads `currentCarIndex`, so that must be set before the call.
 */
#include "racing/vehicle/car_debug.h"

#include "core/debug/scene_view_camera_follower.h"
#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/sensors.h"
#include "racing/vehicle/wheels.h"

void CarDebug::Init(const std::vector<Car*>& raceCars) {
  cars.clear();
  for (Car* raceCar : raceCars) cars.emplace_back(raceCar);
  // One counter text per car, in the same order as `cars`.
  trigCntCar.assign(cars.size(), "0");
}

void CarDebug::SetFor(int) {
  // A bad index or a destroyed car leaves the earlier selection untouched.
  if (currentCarIndex < 0 || currentCarIndex >= static_cast<int>(cars.size())) return;
  Car* selected = cars[static_cast<size_t>(currentCarIndex)].Get();
  if (!selected) return;
  engine::GameObject& object = selected->gameObject();
  car.Reset(selected);
  dt.Reset(object.GetComponent<Drivetrain>());
  nitro.Reset(object.GetComponent<Nitro>());
  sensors.Reset(object.GetComponent<Sensors>());
  wheels.Reset(object.GetComponent<Wheels>());
  // The driver is copied from the drivetrain at this moment, so a later change of driver needs
  // another SetFor.
  controller.Reset(dt ? dt->input.Get() : nullptr);
  SceneViewCameraFollower::SetTarget(&object.transform());
  // Raised last, so listeners find every reference already pointing at the new car.
  carSelected.Raise(*selected);
}

void CarDebug::DeclareType() {
  engine::Reflect<CarDebug>("CarDebug").Base<engine::Behaviour>().Field("currentCarIndex", &CarDebug::currentCarIndex);
}
