/*
 * Runs mesh colliders in real physics scenes: bodies slide and turn on a triangle grid, rays meet
 * a scaled mesh, a cube mesh falls as a body, and unusable meshes are turned away. MeshObject
 * makes an object without a body, and a test adds a Rigidbody where the mesh should move. The two
 * parameterized tests let the body settle, drive it for 100 steps while tracking its height, and
 * then read the Recorder's log to show that contact held throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_test_support.h"
#include "platform/physics/collider.h"
#include "platform/math/vector_math.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_material.h"
#include "support/flat_grid_mesh.h"
#include "support/log_capture.h"

namespace physics_test {
namespace {

using engine::MeshData;
using engine::Quaternion;
using engine::Physics;
using engine::RaycastHit;
using testing_support::FlatGridMesh;
using engine::Rigidbody;

class MeshColliderTest : public PhysicsTest {};

// Bits 0, 1 and 2 of the corner number pick the signs of x, y and z, so corner 5 is (half, -half,
// half). The index list relies on that numbering.
std::shared_ptr<MeshData> Cube(float half) {
  auto mesh = std::make_shared<MeshData>();
  for (int i = 0; i < 8; ++i) {
    mesh->positions.push_back({(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half});
  }
  mesh->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                   2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
  return mesh;
}

GameObject* MeshObject(const std::string& name, std::shared_ptr<MeshData> mesh) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<engine::MeshCollider>()->SetMesh(std::move(mesh));
  return object;
}

struct SlideCase {
  const char* name;
  bool ball;
  float speed;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SeamTest : public MeshColliderTest, public ::testing::WithParamInterface<SlideCase> {};

// Without the internal-edge fix a box at these speeds jumps by metres off the seams.
TEST_P(SeamTest, ABodySlidesOverTriangleSeamsWithoutBumping) {
  MeshObject("Track", FlatGridMesh(80, 1.0f));
  auto ice = std::make_shared<engine::PhysicsMaterial>("Ice", 0.0f, 0.0f, 0.0f, engine::PhysicsMaterialCombine::Minimum);
  // The grid spans -40 to 40, so a start at -35 leaves room for the 60 units covered at speed 30.
  GameObject* slider = GetParam().ball ? Ball("Slider", Vector3(-35, 0.5f, 0.3f), 0.5f, 1.0f)
                                       : Box("Slider", Vector3(-35, 0.5f, 0.3f), Vector3(1.0f), 1.0f);
  slider->GetComponent<engine::Collider>()->SetMaterial(ice);
  slider->AddComponent<Recorder>();
  auto* body = slider->GetComponent<Rigidbody>();
  Steps(10);
  const float speed = GetParam().speed;
  body->SetVelocity(Vector3(speed, 0, 0.1f * speed));
  float highest = 0.0f;
  float fastestUp = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    highest = std::max(highest, slider->transform().Position().y);
    fastestUp = std::max(fastestUp, body->Velocity().y);
  }
  // 100 steps of 0.02 s are 2 s: at speed 30 the body must end at 25, give or take 1.5, so
  // snagging on a seam fails the test too.
  EXPECT_NEAR(slider->transform().Position().x, -35.0f + 2.0f * speed, 0.05f * speed);
  EXPECT_LT(fastestUp, 0.2f);
  EXPECT_LT(highest, 0.52f);
  // A moment off the track would add CollisionExit and a second CollisionEnter to the pattern.
  EXPECT_EQ(Pattern(Recorder::Log(), "Slider", "Track"), "CollisionEnter CollisionStay");
}

INSTANTIATE_TEST_SUITE_P(Sliders, SeamTest,
                         ::testing::Values(SlideCase{"SlowBox", false, 5.0f}, SlideCase{"FastBox", false, 30.0f},
                                           SlideCase{"SlowBall", true, 5.0f}, SlideCase{"FastBall", true, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
  const char* name;
  float speed;
  float degreesPerStep;
};

class TurnedOnMeshTest : public MeshColliderTest, public ::testing::WithParamInterface<TurnCase> {};

// A car-shaped body (a big box over a frictionless skid plate reaching 0.33 below its origin)
// pressed onto a triangle road and turned by setting its rotation every step, as the cars
// steer: each turn drops its contact points, and the fresh ones must hold it on the road
// without sinking or hopping, over the triangles' seams too.
TEST_P(TurnedOnMeshTest, ABodyTurnedEveryStepStaysOnTheRoad) {
  MeshObject("Track", FlatGridMesh(80, 1.0f));
  GameObject* car = Box("Car", Vector3(0.3f, 0.4f, -35), Vector3(1.76f, 0.962f, 3.9f), 1150.0f);
  // The box's underside is now 0.211 - 0.481 = -0.27 from the origin and the plate's will be -0.18
  // - 0.15 = -0.33, so the plate meets the road first.
  car->GetComponent<engine::BoxCollider>()->SetCenter(Vector3(0, 0.211f, 0));
  GameObject* skid = GameObject::Create("SkidPlate");
  skid->transform().SetParent(&car->transform(), false);
  auto* plate = skid->AddComponent<engine::BoxCollider>();
  plate->SetCenter(Vector3(0, -0.18f, 0));
  plate->SetSize(Vector3(1.56f, 0.3f, 3.5f));
  plate->SetMaterial(
      std::make_shared<engine::PhysicsMaterial>("Skid", 0.0f, 0.0f, 0.0f, engine::PhysicsMaterialCombine::Minimum));
  car->AddComponent<Recorder>();
  auto* body = car->GetComponent<Rigidbody>();
  Steps(20);
  const TurnCase& turn = GetParam();
  float lowest = 10.0f, highest = -10.0f;
  for (int i = 0; i < 100; ++i) {
    const Quaternion rotation = engine::math::Euler(0, turn.degreesPerStep, 0) * car->transform().Rotation();
    car->transform().SetRotation(rotation);
    const Vector3 forward = rotation * Vector3(0, 0, 1);
    // The horizontal velocity is replaced to follow the nose, while the vertical part is kept and
    // pushed down by 0.12 a step, which is 6 units per second squared on top of gravity. Resetting
    // the vertical part would hide a hop.
    body->SetVelocity(Vector3(forward.x * turn.speed, body->Velocity().y - 0.12f, forward.z * turn.speed));
    Steps(1);
    lowest = std::min(lowest, car->transform().Position().y);
    highest = std::max(highest, car->transform().Position().y);
  }
  EXPECT_GT(lowest, 0.33f - 0.03f);
  EXPECT_LT(highest, 0.33f + 0.03f);
  EXPECT_EQ(Pattern(Recorder::Log(), "Car", "Track"), "CollisionEnter CollisionStay");
}

// Straight still sets the rotation each step without changing it, which separates the effect of
// the write from that of the turn.
INSTANTIATE_TEST_SUITE_P(Turns, TurnedOnMeshTest,
                         ::testing::Values(TurnCase{"InPlace", 0.0f, 2.0f}, TurnCase{"Slow", 8.0f, 0.7f},
                                           TurnCase{"Fast", 30.0f, 0.3f}, TurnCase{"Straight", 30.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeshColliderTest, RaysHitTheTrianglesOfAScaledMesh) {
  GameObject* track = MeshObject("Track", FlatGridMesh(4, 1.0f));
  track->transform().SetLocalScale(Vector3(10, 1, 10));
  track->transform().SetPosition(Vector3(0, 1, 0));
  RaycastHit hit;
  // Four unit cells span -2 to 2, stretched tenfold to -20 to 20, so 18 is inside and 22 outside.
  ASSERT_TRUE(Physics::Raycast(Vector3(18, 5, -18), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Vector3(22, 5, 0), Vector3(0, -1, 0), hit));
}

TEST_F(MeshColliderTest, AConvexMeshOnABodyRestsOnTheFloor) {
  Floor();
  GameObject* car = MeshObject("Car", Cube(0.5f));
  car->GetComponent<engine::MeshCollider>()->SetConvex(true);
  car->transform().SetPosition(Vector3(0, 2, 0));
  car->AddComponent<Rigidbody>();
  Steps(80);
  EXPECT_NEAR(car->transform().Position().y, 0.5f, 0.03f);
}

// Without SetConvex the same drop must end at the same height, since the hull of a cube is the
// cube itself; the difference is the warning.
TEST_F(MeshColliderTest, ANonConvexMeshOnABodyBecomesItsHullWithAWarning) {
  testing_support::LogCapture log;
  Floor();
  GameObject* car = MeshObject("Car", Cube(0.5f));
  car->transform().SetPosition(Vector3(0, 2, 0));
  car->AddComponent<Rigidbody>();
  Steps(80);
  EXPECT_NEAR(car->transform().Position().y, 0.5f, 0.03f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "using its convex hull"));
}

TEST_F(MeshColliderTest, UnusableMeshesAreLoggedAndLeftOut) {
  testing_support::LogCapture log;
  auto broken = FlatGridMesh(2, 1.0f);
  // Three indices are added to keep the count a multiple of three, so what makes the mesh unusable
  // is 999, past its last vertex.
  broken->indices.push_back(999);
  broken->indices.push_back(0);
  broken->indices.push_back(1);
  MeshObject("Broken", broken);
  auto flat = std::make_shared<MeshData>();
  flat->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  flat->indices = {0, 1, 2};
  MeshObject("Degenerate", flat);
  MeshObject("Empty", nullptr);
  RaycastHit hit;
  // The ray falls where the broken grid has sound triangles, so a miss shows that the whole mesh
  // is refused, not just the bad triangle.
  EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 5, 0.5f), Vector3(0, -1, 0), hit));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MeshCollider on Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no triangles with an area"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MeshCollider on Empty has no mesh"));
  // A mesh given later makes the collider whole.
  GameObject::Create("Late")->AddComponent<engine::MeshCollider>()->SetMesh(FlatGridMesh(2, 1.0f));
  EXPECT_TRUE(Physics::Raycast(Vector3(0.5f, 5, 0.5f), Vector3(0, -1, 0), hit));
  // The refused colliders are still in the scene, and stepping must cope with them.
  Steps(3);
}

}  // namespace
}  // namespace physics_test
