#include "platform/physics/register_types.h"

#include "platform/base/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/json_asset.h"

namespace engine {
namespace {

std::shared_ptr<PhysicsMaterial> LoadMaterial(const std::string& file, const std::string& path) {
  auto text = Resources::ReadFile(file);
  if (!text) return nullptr;
  std::string error;
  auto json = ParseJson(*text, &error);
  std::shared_ptr<PhysicsMaterial> material;
  if (json) material = ParsePhysicsMaterial(*json, path.substr(path.find_last_of('/') + 1), &error);
  if (!material) Log::Error(Str("[Physics] Physics material ", path, ": ", error));
  return material;
}

}  // namespace

void RegisterPhysicsTypes() {
  Resources::RegisterLoader<PhysicsMaterial>({".physmat.json"}, &LoadMaterial);

  Reflect<Collider>("Collider")
      .Base<Behaviour>()
      .Field("isTrigger", &Collider::isTrigger_)
      .Field("material", &Collider::material_);
  Reflect<BoxCollider>("BoxCollider")
      .Base<Collider>()
      .Field("center", &BoxCollider::center_)
      .Field("size", &BoxCollider::size_);
  Reflect<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("center", &SphereCollider::center_)
      .Field("radius", &SphereCollider::radius_);
  Reflect<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
  Reflect<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Field("mesh", &MeshCollider::mesh_)
      .Field("convex", &MeshCollider::convex_);
  Reflect<Rigidbody>("Rigidbody")
      .Base<Behaviour>()
      .Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_);
  Reflect<WheelCollider>("WheelCollider")
      .Base<Behaviour>()
      .Field("radius", &WheelCollider::radius_)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance_);
}

}  // namespace engine
