#include <algorithm>
#include <memory>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/resources/mesh_data.h"
#include "platform/scene/layers.h"
#include "support/flat_grid_mesh.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

// A flat triangle road at y = 0 on "Track": n x n cells, two triangles each, so that a car
// crosses a seam every few steps.
GameObject* MeshRoad(int n, float cell) {
  auto mesh = testing_support::FlatGridMesh(n, cell);
  GameObject* road = GameObject::Create("Road");
  road->SetLayer(engine::Layers::FromName("Track"));
  road->AddComponent<engine::MeshCollider>()->SetMesh(std::move(mesh));
  return road;
}

// The lowest corner of the car's solid boxes, in world height.
float LowestCorner(const Car& car) {
  float lowest = 1e9f;
  for (const engine::BoxCollider* box : car.gameObject().GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->IsTrigger()) continue;
    for (int i = 0; i < 8; ++i) {
      const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
      const Vector3 corner = box->Center() + sign * box->Size() * 0.5f;
      lowest = std::min(lowest, box->transform().TransformPoint(corner).y);
    }
  }
  return lowest;
}

struct DriveCase {
  const char* name;
  float throttle;
  float steer;
};

class RoadMeshTest : public VehicleTest, public ::testing::WithParamInterface<DriveCase> {};

// Resting, driving, steering and drifting over the seams of a triangle road, the car is held by
// its boxes' contacts with the road: they never sink into it, nor leave it.
TEST_P(RoadMeshTest, TheCarsBoxesStayOnTheRoad) {
  MeshRoad(180, 1.7f);
  Car* car = SpawnCar(0, true, "Car1", Vector3(0.4f, 0, -100.0f));
  ASSERT_NE(car, nullptr);
  Steps(30);
  ASSERT_TRUE(car->dt->sensors->isNearGround);
  Input(*car).throttle = GetParam().throttle;
  Input(*car).steer = GetParam().steer;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    const float corner = LowestCorner(*car);
    lowest = std::min(lowest, corner);
    highest = std::max(highest, corner);
  }
  EXPECT_GT(lowest, -0.03f);
  EXPECT_LT(highest, 0.06f);
  EXPECT_TRUE(car->dt->sensors->isNearGround);
  if (GetParam().throttle > 0) {
    EXPECT_GT(car->dt->veloAbs, 10.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Drives, RoadMeshTest,
                         ::testing::Values(DriveCase{"Resting", 0, 0}, DriveCase{"Straight", 1, 0},
                                           DriveCase{"Steering", 1, 0.4f}, DriveCase{"Drifting", 1, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vehicle_test
