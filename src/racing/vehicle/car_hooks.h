#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

class Car;
class CarController;
class Drivetrain;

// The car's calls into parts of the race that are built on top of it: the race controller, the
// cameras and HUD, the drivers, the car's sounds, lights and paint, and the skid-mark strips.
// The part that answers a call sets its hook when it is set up; a hook left empty does nothing
// (a car in a test world drives without any of them).
struct CarHooks {
  // GameController: put car `id` back on the track; a car's hit points reached 0.
  static std::function<void(int id)> resetCar;
  static std::function<void(Car& car)> carDestroyed;
  // FollowCamera.ShakeForTarget.
  static std::function<void(int id, float factor)> shakeForTarget;
  // CarDebug.SetFor aims the race camera, the minimap camera and the HUD at the car.
  static std::function<void(Car& car)> followCar;
  // The race controller's cars, indexed by racer id (CarDebug).
  static std::function<std::vector<Car*>()> raceCars;
  // The drivers the vehicle model adds to a car: the player's and a computer driver.
  static std::function<CarController*(engine::GameObject& car)> addPlayerController;
  static std::function<CarController*(engine::GameObject& car)> addAIController;
  // CarSounds: Crash, StartNitro, StopNitro, SetSkidVolume.
  static std::function<void(Drivetrain& dt, const engine::Collision& collision)> crash;
  static std::function<void(Drivetrain& dt)> startNitroSound;
  static std::function<void(Drivetrain& dt)> stopNitroSound;
  static std::function<void(Drivetrain& dt, float volume)> skidVolume;
  // TrackMovingObjectCollider.Crash: a car struck this traffic collider (the one tagged
  // "MovingObjects").
  static std::function<void(engine::Collider& traffic)> crashTraffic;
  // CarMaterials: ToggleLights (brake lights), SetColor (paint).
  static std::function<void(Drivetrain& dt, bool on)> toggleLights;
  static std::function<void(Car& car, const engine::Color& color)> setColor;
  // Skidmarks: a new strip for a wheel (CreateSkidmarks) and one mark on it (AddSkidMark,
  // the new section's index or -1).
  static std::function<engine::Behaviour*(const std::string& suffix, float groundOffset)> createSkidmarks;
  static std::function<int(engine::Behaviour& strip, const engine::Vector3& position,
                           const engine::Vector3& normal, float intensity, int lastIndex)>
      addSkidMark;

  // Every hook empty again (tests).
  static void Clear();
};
