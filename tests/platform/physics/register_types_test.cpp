/*
 * Checks that physics components can be made from data: by type name through the registry, from a
 * JSON template, and by cloning an object. The registry test only looks fields up, while the
 * others build real objects and read the values back through the components. The template test
 * also steps the result, and the mesh test casts a ray at it, so a value that is stored but never
 * reaches the simulation is noticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "physics_test_support.h"
#include "platform/base/app_paths.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"

namespace physics_test {
namespace {

using engine::Json;
using engine::Rigidbody;

class RegisterTypesTest : public PhysicsTest {};

// The fields a type must offer at least. Each is looked up by name and none are counted, so an
// added field passes and a renamed one fails.
struct TypeFields {
  const char* type;
  std::vector<const char*> fields;
};

class RegisteredTypeTest : public RegisterTypesTest, public ::testing::WithParamInterface<TypeFields> {};

TEST_P(RegisteredTypeTest, IsMadeByNameWithItsFields) {
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(GetParam().type);
  // Ends the test for an unknown type, since the following lines go through the pointer.
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->CanCreate());
  EXPECT_NE(type->FindField("enabled"), nullptr);
  // Printing the field's name tells which lookup failed, as one loop covers them all.
  for (const char* field : GetParam().fields) EXPECT_NE(type->FindField(field), nullptr) << field;
}

INSTANTIATE_TEST_SUITE_P(
    Types, RegisteredTypeTest,
    ::testing::Values(TypeFields{"BoxCollider", {"isTrigger", "material", "center", "size"}},
                      TypeFields{"SphereCollider", {"isTrigger", "material", "center", "radius"}},
                      TypeFields{"CapsuleCollider", {"center", "radius", "height", "direction"}},
                      TypeFields{"MeshCollider", {"isTrigger", "material", "mesh", "convex"}},
                      TypeFields{"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"}},
                      TypeFields{"WheelCollider", {"radius", "suspensionDistance"}}),
    [](const auto& info) { return std::string(info.param.type); });

// The one wheel sits off centre at (1, 0.3, 1.5). Freezing rotation about x and z keeps the car
// from tipping over it.
TEST_F(RegisterTypesTest, ATemplateBuildsABodyWithChildCollidersAndWheels) {
  Floor();
  const Json root = Json::parse(R"({
    "name": "Car", "position": [0, 2, 0],
    "components": [
      {"type": "Rigidbody", "fields": {"mass": 750, "angularDrag": 0.2, "constraints": 80}}
    ],
    "children": [
      {"name": "Hull", "position": [0, 0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 4], "center": [0, 0, 0]}}]},
      {"name": "Sensor",
       "components": [{"type": "SphereCollider", "fields": {"radius": 2, "isTrigger": true}}]},
      {"name": "Wheel", "position": [1, 0.3, 1.5],
       "components": [{"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.2}}]}
    ]
  })");
  GameObject* car = engine::InstantiateJson(root, "test");
  ASSERT_NE(car, nullptr);
  auto* body = car->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 750.0f);
  EXPECT_FLOAT_EQ(body->AngularDrag(), 0.2f);
  // The template gives the constraints as the plain number 80, which is 64 + 16, two flags in one
  // value. It has to read back as exactly these two.
  EXPECT_EQ(body->Constraints(),
            engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
  auto* sensor = car->transform().Find("Sensor")->gameObject().GetComponent<engine::Collider>();
  EXPECT_TRUE(sensor->IsTrigger());
  auto* wheel = car->GetComponentInChildren<engine::WheelCollider>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FLOAT_EQ(wheel->Radius(), 0.35f);
  EXPECT_FLOAT_EQ(wheel->SuspensionDistance(), 0.2f);

  // That is 1.6 seconds, enough to drop from height 2 and settle. The hull's underside is level
  // with the car's origin, so at rest the car is at height 0. Were the sensor solid, its radius of
  // 2 would hold the car far above that.
  Steps(80);
  EXPECT_NEAR(car->transform().Position().y, 0.0f, 0.05f);
  EXPECT_TRUE(wheel->IsGrounded());
  // The sensor is a child without a body, so it belongs to the car's, trigger or not.
  EXPECT_EQ(sensor->AttachedRigidbody(), body);
}

TEST_F(RegisterTypesTest, ACloneCarriesTheColliderAndBodySettings) {
  GameObject* original = Box("Box", Vector3(0, 5, 0), Vector3(2, 1, 3), 3.0f);
  // Gravity is on and triggers are off unless set, so a clone that came out with plain defaults
  // would fail the checks below.
  original->GetComponent<Rigidbody>()->SetUseGravity(false);
  original->GetComponent<engine::Collider>()->SetTrigger(true);
  GameObject* copy = engine::Clone(*original);
  ASSERT_NE(copy, nullptr);
  auto* box = copy->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->Size(), Vector3(2, 1, 3));
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->Mass(), 3.0f);
  EXPECT_FALSE(copy->GetComponent<Rigidbody>()->UseGravity());
}

TEST_F(RegisterTypesTest, MeshAndMaterialFieldsLoadByPath) {
  // The process id in the name keeps test runs going on side by side out of each other's files.
  const auto root = std::filesystem::temp_directory_path() / ("velmo-physreg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Meshes");
  // A flat square from -5 to 5 in x and z at height 0; OBJ faces count vertices from 1. The stream
  // is a temporary, so the file is written and closed by the end of the statement, before anything
  // loads it.
  std::ofstream(root / "Meshes" / "Ramp.obj") << "v -5 0 -5\nv -5 0 5\nv 5 0 5\nv 5 0 -5\nf 1 2 3\nf 1 3 4\n";
  std::ofstream(root / "Walls.physmat.json") << R"({"dynamicFriction": 0.05})";
  const std::string previous = engine::AppPaths::AssetRoot();
  engine::AppPaths::SetAssetRoot(root.string());
  // Clearing the cache after the switch keeps anything loaded under the previous root from
  // answering for these paths.
  engine::Resources::ClearCache();

  // Both paths leave out the extension: the mesh is found as Ramp.obj and the material as
  // Walls.physmat.json.
  const Json json = Json::parse(R"({"name": "Ramp", "components": [
      {"type": "MeshCollider", "fields": {"mesh": "Meshes/Ramp", "material": "Walls"}}]})");
  GameObject* ramp = engine::InstantiateJson(json, "test");
  auto* collider = ramp->GetComponent<engine::MeshCollider>();
  ASSERT_TRUE(collider->Mesh());
  ASSERT_TRUE(collider->Material());
  EXPECT_EQ(collider->Material(), engine::Resources::Load<engine::PhysicsMaterial>("Walls"));
  engine::RaycastHit hit;
  // This test makes no floor, so a hit can only come from the loaded mesh.
  EXPECT_TRUE(engine::Physics::Raycast(Vector3(1, 3, 1), Vector3(0, -1, 0), hit));

  // Asset root and cache are shared by the whole process, so both are put back for the tests that
  // follow.
  engine::AppPaths::SetAssetRoot(previous);
  engine::Resources::ClearCache();
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace physics_test
