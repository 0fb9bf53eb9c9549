/*
 * Connects the physics components to reflection and the physics material loader to the resource
 * system.
 */
#include "platform/physics/register_types.h"

#include "platform/base/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/resources/json_asset.h"

namespace engine {
namespace {

std::shared_ptr<PhysicsMaterial> LoadMaterial(const std::string& file, const std::string& path) {
  auto text = Resources::ReadFile(file);
  // An unreadable file returns null without a log entry here; a parse failure is logged below.
  if (!text) return nullptr;
  std::string error;
  auto json = ParseJson(*text, &error);
  std::shared_ptr<PhysicsMaterial> material;
  // The material is named after the last path segment: "surfaces/ice" gives "ice". Without a
  // slash, npos + 1 wraps to 0 and the whole path is kept.
  if (json) material = ParsePhysicsMaterial(*json, path.substr(path.find_last_of('/') + 1), &error);
  if (!material) Log::Error(Str("[Physics] Physics material ", path, ": ", error));
  return material;
}

}  // namespace

void RegisterPhysicsTypes() {
  Resources::RegisterLoader<PhysicsMaterial>({".physmat.json"}, &LoadMaterial);
  // Collider comes ahead of the shapes; SphereCollider names it as its reflected base.
  Collider::DeclareType();
  BoxCollider::DeclareType();
  SphereCollider::DeclareType();
  CapsuleCollider::DeclareType();
  MeshCollider::DeclareType();
  Rigidbody::DeclareType();
  WheelCollider::DeclareType();
}

}  // namespace engine
