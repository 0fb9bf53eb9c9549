// Cost of one fixed physics step of a race: four car bodies with sixteen wheel probes on a
// triangle-mesh track of about 50,000 triangles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kTrack = 8;
constexpr int kCar = 10;
constexpr int kCells = 158;  // 2 * 158 * 158 = 49,928 triangles
constexpr float kCell = 4.0f;

// Heights stay between -2 and 2. Cars are placed with this formula plus 1, while the mesh only
// matches it at its vertices and is flat across each triangle between them, so the clearance above
// the track is close to 1 but not exact.
float Height(float x, float z) { return std::sin(x * 0.02f) * 1.0f + std::cos(z * 0.015f) * 1.0f; }

// The grid is centred on the origin: half is 158 * 4 / 2 = 316, so the track runs from -316 to 316
// on x and z. Each row has one vertex more than it has cells, which gives 159 * 159 = 25,281
// vertices.
std::shared_ptr<engine::MeshData> TrackMesh() {
  auto mesh = std::make_shared<engine::MeshData>();
  const float half = kCells * kCell * 0.5f;
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      const float px = x * kCell - half, pz = z * kCell - half;
      mesh->positions.push_back({px, Height(px, pz), pz});
    }
  }
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      // The row stride is kCells + 1, matching the vertex loop above. For x = 0, z = 1 this gives
      // a = 159, b = 160, c = 318, d = 319. Both triangles keep the same winding, with (c - a) x
      // (d - a) pointing up; changing the order of one would turn its face over.
      const uint32_t a = z * (kCells + 1) + x, b = a + 1, c = a + (kCells + 1), d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

// Holds borrowed pointers in creation order: wheels 4 * i to 4 * i + 3 belong to cars[i]. They are
// meant for use only until the world is reset.
struct Race {
  std::vector<engine::Rigidbody*> cars;
  std::vector<engine::WheelCollider*> wheels;
};

Race BuildRace() {
  engine::RegisterSceneTypes();
  engine::RegisterPhysicsTypes();
  // World, clock and physics settings are global and the benchmark function runs several times in
  // one process, so each run starts by clearing what the last one left.
  engine::World::Get().Reset();
  engine::Time::Reset();
  engine::Physics::ResetSettings();
  GameObject* track = GameObject::Create("Track");
  track->SetLayer(kTrack);
  track->AddComponent<engine::MeshCollider>()->SetMesh(TrackMesh());

  Race race;
  auto carMaterial = std::make_shared<engine::PhysicsMaterial>("Car", 0.1f, 0.1f, 0.0f);
  for (int i = 0; i < 4; ++i) {
    GameObject* car = GameObject::Create("Car" + std::to_string(i));
    car->SetLayer(kCar);
    // Puts the four cars side by side at x = -6, -2, 2 and 6. Drive repeats this formula when it
    // sends a car back, so the two must change together.
    const float x = -6.0f + 4.0f * i;
    car->transform().SetPosition(Vector3(x, Height(x, -250.0f) + 1.0f, -250.0f));
    auto* body = car->AddComponent<engine::Rigidbody>();
    // One car is 7.5 times as heavy as the others, so the step is measured with unequal masses.
    body->SetMass(i == 0 ? 7500.0f : 1000.0f);
    auto* hull = car->AddComponent<engine::BoxCollider>();
    hull->SetMaterial(carMaterial);
    hull->SetSize(Vector3(1.8f, 0.6f, 4.0f));
    hull->SetCenter(Vector3(0, 0.3f, 0));
    GameObject* cabin = GameObject::Create("Cabin");
    cabin->SetLayer(kCar);
    cabin->transform().SetParent(&car->transform(), false);
    cabin->transform().SetLocalPosition(Vector3(0, 0.8f, -0.3f));
    auto* capsule = cabin->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(0.45f);
    capsule->SetHeight(2.2f);
    for (float wx : {-0.8f, 0.8f}) {
      for (float wz : {1.4f, -1.4f}) {
        GameObject* wheel = GameObject::Create("Wheel");
        wheel->SetLayer(kCar);
        wheel->transform().SetParent(&car->transform(), false);
        wheel->transform().SetLocalPosition(Vector3(wx, 0.1f, wz));
        auto* probe = wheel->AddComponent<engine::WheelCollider>();
        probe->SetRadius(0.35f);
        probe->SetSuspensionDistance(0.3f);
        race.wheels.push_back(probe);
      }
    }
    race.cars.push_back(body);
  }
  // Settle the cars on the track.
  for (int i = 0; i < 50; ++i) engine::PhysicsWorld::Get().FixedStep();
  return race;
}

// What the car model does each step: write the velocity along the heading, and while steering
// turn the car's node (which moves the body like a teleport).
void Drive(const Race& race, int step, bool steer) {
  // The reset bounds of 250 lie 66 units inside the mesh edge at 316, so a car is sent back to its
  // own lane before it runs out of track.
  for (size_t i = 0; i < race.cars.size(); ++i) {
    engine::Rigidbody* car = race.cars[i];
    engine::Transform& node = car->transform();
    if (node.Position().z > 250.0f || std::abs(node.Position().x) > 250.0f) {
      const float x = -6.0f + 4.0f * static_cast<float>(i);
      node.SetPosition(Vector3(x, Height(x, -250.0f) + 1.0f, -250.0f));
      node.SetRotation(engine::Quaternion(1, 0, 0, 0));
    }
    // The sign flips every 50 steps: steps 0 to 49 turn by -0.4 each and steps 50 to 99 by 0.4, so
    // the turns of -20 and 20 cancel and the car weaves instead of circling.
    if (steer) node.Rotate(Vector3(0, (step / 50) % 2 ? 0.4f : -0.4f, 0));
    // Read after the turn, so the velocity follows the new heading. The cars get speeds of 25, 28,
    // 31 and 34, and the vertical velocity is kept so that falling and suspension stay with the
    // physics step.
    const Vector3 forward = node.Forward() * (25.0f + 3.0f * static_cast<float>(i));
    car->SetVelocity(Vector3(forward.x, car->Velocity().y, forward.z));
    // The model steadies the body: its spin fades with t = step * 3.
    car->SetAngularVelocity(car->AngularVelocity() * (1.0f - 0.02f * 3.0f));
  }
}

// Drive and the grounded check sit inside the timed loop, so the result covers them as well as the
// physics step.
void BM_FixedStep(benchmark::State& state) {
  const bool steer = state.range(0) != 0;
  const Race race = BuildRace();
  int step = 0;
  int grounded = 0;
  for (auto _ : state) {
    Drive(race, step++, steer);
    engine::PhysicsWorld::Get().FixedStep();
    for (engine::WheelCollider* wheel : race.wheels) grounded += wheel->IsGrounded() ? 1 : 0;
  }
  // The mean number of wheels on the ground per step, 16 at most. A low value shows that the cars
  // were airborne and the timing does not stand for normal driving.
  state.counters["groundedWheels"] =
      benchmark::Counter(static_cast<double>(grounded) / static_cast<double>(state.iterations()));
  engine::World::Get().Reset();
}
BENCHMARK(BM_FixedStep)->Arg(0)->Arg(1)->ArgName("steering")->Unit(benchmark::kMicrosecond);

// The mesh data is made once, outside the loop. Each iteration times the removal of the previous
// track along with the new object, its collider and the sync.
void BM_BuildTrackCollider(benchmark::State& state) {
  engine::RegisterSceneTypes();
  engine::RegisterPhysicsTypes();
  const auto mesh = TrackMesh();
  for (auto _ : state) {
    engine::World::Get().Reset();
    GameObject* track = GameObject::Create("Track");
    track->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
    engine::Physics::SyncTransforms();
  }
  engine::World::Get().Reset();
}
BENCHMARK(BM_BuildTrackCollider)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
