#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/behaviour.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"
#include "racing/vehicle/sensors.h"
#include "racing/vehicle/wheels.h"
#include "support/engine_fixture.h"

namespace vehicle_test {

using engine::GameObject;
using engine::Vector3;

// Runs after the car's vehicle model in every fixed step (it is created later) and keeps the
// velocity the model wrote, before the physics step integrates and resolves contacts.
class StepProbe : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> body;
  std::vector<Vector3> written;
  void FixedUpdate() override {
    if (body) written.push_back(body->Velocity());
  }
};

// Cars from the committed templates on a flat Bullet world: track (layer "Track") with its top
// at y = 0, walls on "TrackWalls" tagged "Walls", one physics step of 0.02 s per frame.
class VehicleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;

  static void Steps(int count);
  // A static box of the track, top face at y = `top`.
  static GameObject* Ground(float top = 0.0f, const Vector3& size = Vector3(400, 1, 400),
                            const Vector3& center = Vector3(0.0f));
  // A static wall box on "TrackWalls" tagged "Walls".
  static GameObject* Wall(const Vector3& position, const Vector3& size, float yaw = 0.0f);
  // A car from "Prefabs/Cars/" + name, initialised as racer `id`, resting on ground at y = 0.
  static Car* SpawnCar(int id = 0, bool isPlayer = true, const std::string& name = "Test",
                       const Vector3& position = Vector3(0.0f), float yaw = 0.0f);
  // The height of the car's origin above the track it rests on.
  static float RestHeight(const Car& car);
  // Attaches a probe recording what the model writes each step.
  static StepProbe* Probe(Car& car);
  static CarController& Input(Car& car) { return *car.dt->input; }
  static engine::Rigidbody& Body(Car& car) { return *car.dt->rb; }
};

}  // namespace vehicle_test
