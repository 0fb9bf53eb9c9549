#include "racing/vehicle/register_types.h"

#include "platform/physics/register_types.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/register_types.h"
#include "platform/scene/register_types.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_collider.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/car_debug.h"
#include "racing/vehicle/drive_buttons.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/editor_car_controller.h"
#include "racing/vehicle/gyro_control.h"
#include "racing/vehicle/mobile_car_controller.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/sensors.h"
#include "racing/vehicle/wheels.h"

void RegisterRacingVehicleTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  engine::RegisterSceneTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();

  Reflect<CarController>("CarController")
      .Base<Behaviour>()
      .Field("steer", &CarController::steer)
      .Field("throttle", &CarController::throttle)
      .Field("brake", &CarController::brake)
      .Field("drift", &CarController::drift)
      .Field("nitro", &CarController::nitro)
      .Method("ResetNitro", &CarController::ResetNitro)
      .Method("Remove", &CarController::Remove);
  Reflect<MobileCarController>("MobileCarController")
      .Base<CarController>()
      .Field("gyro", &MobileCarController::gyro)
      .Field("buttons", &MobileCarController::buttons)
      .Field("quadThreshold", &MobileCarController::quadThreshold)
      .Field("deadzone", &MobileCarController::deadzone)
      .Method("GetSteerFromGyro", &MobileCarController::GetSteerFromGyro);
  Reflect<EditorCarController>("EditorCarController").Base<CarController>();
  Reflect<GyroControl>("GyroControl")
      .Base<Behaviour>()
      .Field("lowPassKernelWidthInSeconds", &GyroControl::lowPassKernelWidthInSeconds)
      .Field("logState", &GyroControl::logState)
      .Method("SensitivityChanged", &GyroControl::SensitivityChanged)
      .Method("StopGyro", &GyroControl::StopGyro)
      .Routine("GetGyroState", &GyroControl::GetGyroState)
      .Routine("GetAccelState", &GyroControl::GetAccelState);

  Reflect<Drivetrain>("Drivetrain")
      .Base<Behaviour>()
      .Field("accelTime", &Drivetrain::accelTime)
      .Field("speedLimit", &Drivetrain::speedLimit)
      .Field("veloDragFactor", &Drivetrain::veloDragFactor)
      .Field("targetMaxVeloDeltaAngle", &Drivetrain::targetMaxVeloDeltaAngle)
      .Field("avoidWalls", &Drivetrain::avoidWalls)
      .Field("rotateAroundPoint", &Drivetrain::rotateAroundPoint)
      .Field("drawDebugLines", &Drivetrain::drawDebugLines)
      .Field("downForceStrength", &Drivetrain::downForceStrength)
      .Field("cog", &Drivetrain::cog)
      .Field("carHitCooldown", &Drivetrain::carHitCooldown)
      .Field("movingObjectHitCooldown", &Drivetrain::movingObjectHitCooldown)
      .Field("myCollider", &Drivetrain::myCollider)
      .Method("EnableCarHit", &Drivetrain::EnableCarHit)
      .Method("EnableMovingObjectHit", &Drivetrain::EnableMovingObjectHit)
      .Method("StoppedCollidingWithWall", &Drivetrain::StoppedCollidingWithWall)
      .Method("LevelOut", &Drivetrain::LevelOut);

  Reflect<Car>("Car")
      .Base<Behaviour>()
      .Field("maxHitPoints", &Car::maxHitPoints)
      .Field("cameraLookPoint", &Car::cameraLookPoint)
      .Method("DisableDamageForAI", &Car::DisableDamageForAI)
      .Method("ResetMe", &Car::ResetMe)
      .Method("Heal", &Car::Heal)
      .Method("Stop", &Car::Stop)
      .Method("Resume", &Car::Resume)
      .Method("Explode", &Car::Explode);
  Reflect<CarCollider>("CarCollider").Base<Behaviour>().Field("car", &CarCollider::car);
  Reflect<CarDebug>("CarDebug").Base<Behaviour>().Field("currentCarIndex", &CarDebug::currentCarIndex);

  Reflect<Sensors>("Sensors")
      .Base<Behaviour>()
      .Field("proxSensorLeft", &Sensors::proxSensorLeft)
      .Field("proxSensorRight", &Sensors::proxSensorRight)
      .Field("proxSensorFront", &Sensors::proxSensorFront)
      .Field("carAxis", &Sensors::carAxis)
      .Field("carBottomPoint", &Sensors::carBottomPoint)
      .Field("carForwardBottomPoint", &Sensors::carForwardBottomPoint)
      .Method("SweepSidesForWalls", &Sensors::SweepSidesForWalls);
  Reflect<Wheel>("Wheel")
      .Base<Behaviour>()
      .Field("model", &Wheel::model)
      .Field("col", &Wheel::col)
      .Field("canSteer", &Wheel::canSteer)
      .Field("scaleFactor", &Wheel::scaleFactor)
      .Method("RemoveSkid", &Wheel::RemoveSkid);
  Reflect<Wheels>("Wheels")
      .Base<Behaviour>()
      .Field("wheelFL", &Wheels::wheelFL)
      .Field("wheelFR", &Wheels::wheelFR)
      .Field("wheelRL", &Wheels::wheelRL)
      .Field("wheelRR", &Wheels::wheelRR)
      .Method("RemoveSkidmarks", &Wheels::RemoveSkidmarks);
  Reflect<Nitro>("Nitro")
      .Base<Behaviour>()
      .Field("timePerTank", &Nitro::timePerTank)
      .Field("tankCount", &Nitro::tankCount)
      .Field("maxSpeedIncrease", &Nitro::maxSpeedIncrease)
      .Field("fires", &Nitro::fires)
      .Field("particles", &Nitro::particles)
      .Method("CalcTicks", &Nitro::CalcTicks)
      .Method("Refill", &Nitro::Refill)
      .Method("Deactivate", &Nitro::Deactivate);
}
