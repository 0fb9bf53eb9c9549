/*
 * Runs the engine's scene, physics and render registration first and then calls DeclareType on
 * each vehicle component. A new component needs its own call in this list to be declared along
 * with the others.
 */
#include "racing/vehicle/register_types.h"

#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/scene/register_types.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_collider.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/car_debug.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/editor_car_controller.h"
#include "racing/vehicle/gyro_control.h"
#include "racing/vehicle/mobile_car_controller.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/sensors.h"
#include "racing/vehicle/wheel.h"
#include "racing/vehicle/wheels.h"

void RegisterRacingVehicleTypes() {
  engine::RegisterSceneTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  // The mobile and editor controllers name CarController as their base, so it is declared ahead of
  // them.
  CarController::DeclareType();
  MobileCarController::DeclareType();
  EditorCarController::DeclareType();
  GyroControl::DeclareType();
  Drivetrain::DeclareType();
  Car::DeclareType();
  CarCollider::DeclareType();
  CarDebug::DeclareType();
  Sensors::DeclareType();
  Wheel::DeclareType();
  Wheels::DeclareType();
  Nitro::DeclareType();
}
