#pragma once
#include <memory>

#include "platform/physics/collider.h"
#include "platform/resources/mesh_data.h"

namespace engine {

struct TriangleMeshStorage;

// A mesh as its triangles (static colliders) or as its convex hull (`convex`, and always on a
// body or as a trigger).
class MeshCollider : public Collider {
 public:
  static void DeclareType();

  MeshCollider();
  ~MeshCollider() override;

  const std::shared_ptr<MeshData>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<MeshData> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale, bool convexOnly) override;

 private:
  std::shared_ptr<MeshData> mesh_;
  bool convex_ = false;
  std::unique_ptr<TriangleMeshStorage> storage_;
};

}  // namespace engine
