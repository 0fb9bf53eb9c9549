// Cost of one fixed step of the vehicle model for the four cars of a race, driving with throttle
// and steering on a flat triangle-mesh track of about 50,000 triangles: the model alone (input, grip, steering, ground probe with its ray
// casts, motor forces, limits), and the whole fixed step with the physics engine for comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/register_types.h"
#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/resources/mesh_data.h"
#include "platform/physics/physics.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/register_types.h"

namespace {

using engine::Vector3;

constexpr int kCells = 158;  // 2 * 158 * 158 = 49,928 triangles
constexpr float kCell = 4.0f;

std::shared_ptr<engine::MeshData> TrackMesh() {
  auto mesh = std::make_shared<engine::MeshData>();
  const float half = kCells * kCell * 0.5f;
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) mesh->positions.push_back({x * kCell - half, 0.0f, z * kCell - half});
  }
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      const uint32_t a = z * (kCells + 1) + x, b = a + 1, c = a + (kCells + 1), d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

struct Pose {
  Vector3 position;
  engine::Quaternion rotation;
  Vector3 velocity;
};

struct Race {
  std::vector<Car*> cars;
  std::vector<Pose> poses;
};

Race BuildRace() {
  engine::Log::SetStderr(false);
  engine::AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  RegisterCoreTypes();
  RegisterRacingVehicleTypes();
  engine::World::Get().Reset();
  engine::Time::Reset();
  engine::Time::SetFixedFrameDelta(0.02f);
  engine::Physics::LoadSettings("ProjectSettings/Physics");

  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->SetLayer(engine::Layers::FromName("Track"));
  ground->AddComponent<engine::MeshCollider>()->SetMesh(TrackMesh());

  Race race;
  auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Cars/Car1");
  for (int id = 0; id < 4; ++id) {
    engine::GameObject* object = engine::Instantiate(*carTemplate);
    Car* car = object->GetComponent<Car>();
    car->Init(id, id == 0, "Racer");
    object->transform().SetPosition(Vector3(id * 6.0f, 0.33f, 0));
    CarParams p;
    p.hitPoints = p.currentHitPoints = 10;
    p.dtParams = {300.0f, 10.0f, 8.3f, 26.5f, 45.6f, DrivetrainType::AWD};
    p.nitroParams = {60.0f, 1, 2.55f};
    car->LoadParams(p);
    race.cars.push_back(car);
  }
  engine::FrameLoop::RunFrames(20, 0.02f);
  for (Car* car : race.cars) {
    car->dt->input->throttle = 1;
    car->dt->input->steer = 0.3f;
  }
  engine::FrameLoop::RunFrames(100, 0.02f);
  for (Car* car : race.cars) {
    const engine::Transform& t = car->transform();
    race.poses.push_back({t.Position(), t.Rotation(), car->dt->rb->Velocity()});
  }
  return race;
}

// The four cars' vehicle model steps, from the same driving state every iteration.
void BM_VehicleModelStep4Cars(benchmark::State& state) {
  Race race = BuildRace();
  for (auto _ : state) {
    for (size_t i = 0; i < race.cars.size(); ++i) {
      Car* car = race.cars[i];
      car->transform().SetPositionAndRotation(race.poses[i].position, race.poses[i].rotation);
      car->dt->rb->SetVelocity(race.poses[i].velocity);
      car->dt->FixedUpdate();
    }
    benchmark::ClobberMemory();
  }
  engine::World::Get().Reset();
}
BENCHMARK(BM_VehicleModelStep4Cars)->Unit(benchmark::kMicrosecond);

// One whole frame of one fixed step: the four models, the physics step and its callbacks.
void BM_FixedStep4CarsWithPhysics(benchmark::State& state) {
  Race race = BuildRace();
  int frames = 0;
  for (auto _ : state) {
    engine::FrameLoop::RunFrame(0.02);
    // Back to the start now and then, so the cars stay on the track.
    if (++frames % 500 == 0) {
      for (size_t i = 0; i < race.cars.size(); ++i) {
        race.cars[i]->transform().SetPositionAndRotation(race.poses[i].position, race.poses[i].rotation);
      }
    }
  }
  engine::World::Get().Reset();
}
BENCHMARK(BM_FixedStep4CarsWithPhysics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
