/*
 * Builds the scenes for the vehicle tests: registered types and physics settings, box tracks and
 * walls, cars made from templates, and probes on their velocity. SetUp has to run first, because
 * the templates need their component types and the steps need the fixed delta. A test then lays
 * ground, spawns a car on it and calls Steps, which runs behaviours and physics together.
 */
#include "vehicle_test_support.h"

#include "core/register_types.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "platform/time/game_time.h"
#include "racing/audio/register_types.h"
#include "racing/effects/register_types.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/register_types.h"

namespace vehicle_test {

void VehicleTest::SetUp() {
  EngineTest::SetUp();
  RegisterCoreTypes();
  RegisterRacingVehicleTypes();
  // The car templates carry their sounds and effects.
  RegisterRacingCarAudioTypes();
  RegisterRacingEffectTypes();
  engine::Time::SetFixedFrameDelta(0.02f);
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
}

// The frame length equals the fixed delta set in SetUp. If only one of them changed, a frame would
// no longer hold one physics step and the tests' tick counts would be off.
void VehicleTest::Steps(int count) { engine::FrameLoop::RunFrames(count, 0.02f); }

GameObject* VehicleTest::Ground(float top, const Vector3& size, const Vector3& center) {
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(engine::Layers::FromName("Track"));
  // A box is placed by its centre: top 0 and height 1 put it at y = -0.5. center.y is ignored.
  ground->transform().SetPosition(Vector3(center.x, top - size.y / 2, center.z));
  ground->AddComponent<engine::BoxCollider>()->SetSize(size);
  return ground;
}

GameObject* VehicleTest::Wall(const Vector3& position, const Vector3& size, float yaw) {
  GameObject* wall = GameObject::Create("Wall");
  wall->SetLayer(engine::Layers::FromName("TrackWalls"));
  wall->SetTag("Walls");
  wall->transform().SetPosition(position);
  wall->transform().SetEulerAngles(Vector3(0, yaw, 0));
  wall->AddComponent<engine::BoxCollider>()->SetSize(size);
  return wall;
}

// Uses the front left wheel's radius, which presumes a car origin level with the wheel centres. A
// WheelFL child must carry a WheelCollider; without such a child the height is 0.
float VehicleTest::RestHeight(const Car& car) {
  const auto* wheel = car.gameObject().transform().Find("WheelFL");
  return wheel ? wheel->gameObject().GetComponent<engine::WheelCollider>()->Radius() : 0.0f;
}

Car* VehicleTest::SpawnCar(int id, bool isPlayer, const std::string& name, const Vector3& position, float yaw) {
  auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Cars/" + name);
  // A missing template, or one without a Car, gives null, which a test can assert on.
  if (!carTemplate) return nullptr;
  GameObject* object = engine::Instantiate(*carTemplate);
  Car* car = object ? object->GetComponent<Car>() : nullptr;
  if (!car) return nullptr;
  car->Init(id, isPlayer, "Racer");
  car->SetDriver(*object->AddComponent<CarController>());
  // The given position is the point on the ground: y = 3 with a wheel radius of 0.4 puts the
  // origin at 3.4.
  object->transform().SetPositionAndRotation(position + Vector3(0, RestHeight(*car), 0),
                                             engine::math::Euler(0, yaw, 0));
  return car;
}

StepProbe* VehicleTest::Probe(Car& car) {
  GameObject* holder = GameObject::Create("Probe");
  StepProbe* probe = holder->AddComponent<StepProbe>();
  // Recording begins with the next step, so written[0] belongs to the first step after this call.
  probe->body.Reset(car.dt->rb.Get());
  return probe;
}

}  // namespace vehicle_test
