/*
 * Builds a collision shape from a mesh, either its triangles or its convex hull. A triangle shape
 * reads from storage_, which this collider owns, so the storage must outlive the shape and the ray
 * grid.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/base/log.h"
#include "platform/physics/mesh_shapes.h"
#include "platform/physics/physics_slots.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

MeshCollider::MeshCollider() = default;

// storage_ belongs to this class and would be destroyed before the base's slot, so the slot's
// users of it are released here, the grid before the shape it points to.
MeshCollider::~MeshCollider() {
  // The shape and the rays' grid read the storage.
  Slot().rayGrid.reset();
  Slot().object.reset();
  Slot().shape.reset();
}

void MeshCollider::SetMesh(std::shared_ptr<MeshData> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale, bool convexOnly) {
  // Frees the storage of an earlier triangle shape, which must therefore no longer be in use.
  storage_.reset();
  const std::string name = HasOwner() ? gameObject().Name() : std::string("?");
  if (!mesh_) {
    Log::Warning(Str("[Physics] MeshCollider on ", name, " has no mesh"));
    return nullptr;
  }
  std::string error;
  std::unique_ptr<btCollisionShape> shape;
  if (convex_ || convexOnly) {
    if (!convex_) {
      Log::Warning(Str("[Physics] MeshCollider on ", name,
                       " is not convex but belongs to a body or is a trigger; using its convex hull"));
    }
    shape = BuildConvexHullShape(*mesh_, scale, &error);
  } else {
    shape = BuildTriangleMeshShape(*mesh_, scale, storage_, &error);
  }
  // A missing mesh has returned above, so mesh_ can be read here.
  if (!shape) Log::Error(Str("[Physics] MeshCollider on ", name, ": unusable mesh \"", mesh_->Path(), "\": ", error));
  return shape;
}

void MeshCollider::DeclareType() {
  Reflect<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Field("mesh", &MeshCollider::mesh_)
      .Field("convex", &MeshCollider::convex_);
}

}  // namespace engine
