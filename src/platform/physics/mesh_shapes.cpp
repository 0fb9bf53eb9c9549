/*
 * Turns mesh data into Bullet shapes, either a convex hull or a static triangle mesh. Both
 * builders run the same check first and return null with the reason in `error`, if the caller
 * passed one. The hull copies the points it is given, so nothing has to outlive it. The triangle
 * mesh reads outside arrays instead, so those travel to the caller through `storage` together with
 * the shape.
 */
#include "platform/physics/mesh_shapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kHullMargin = 0.02f;

bool CheckMesh(const MeshData& mesh, std::string* error) {
  std::string reason;
  if (!mesh.Validate(&reason)) {
    if (error) *error = reason;
    return false;
  }
  for (const Vector3& p : mesh.positions) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      if (error) *error = "a position is not finite";
      return false;
    }
  }
  return true;
}

}  // namespace

// Defined here because the header only declares btTriangleInfoMap, and destroying the unique_ptr
// to it needs the full type.
TriangleMeshStorage::TriangleMeshStorage() = default;
TriangleMeshStorage::~TriangleMeshStorage() = default;

std::unique_ptr<btCollisionShape> BuildConvexHullShape(const MeshData& mesh, const Vector3& scale,
                                                       std::string* error) {
  if (!CheckMesh(mesh, error)) return nullptr;
  if (mesh.positions.empty()) {
    if (error) *error = "the mesh has no positions";
    return nullptr;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& p : mesh.positions) hull->addPoint(btVector3(p.x, p.y, p.z), false);
  // The points went in with `false`, which skips the bounds update for each one; this single pass
  // makes up for it.
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  hull->setLocalScaling(btVector3(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)));
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> BuildTriangleMeshShape(const MeshData& mesh, const Vector3& scale,
                                                         std::unique_ptr<TriangleMeshStorage>& storage,
                                                         std::string* error) {
  if (!CheckMesh(mesh, error)) return nullptr;
  auto built = std::make_unique<TriangleMeshStorage>();
  // Every position is kept, used or not, so the mesh's own indices stay valid unchanged.
  built->vertices.reserve(mesh.positions.size() * 3);
  for (const Vector3& p : mesh.positions) {
    const Vector3 s = p * scale;
    built->vertices.insert(built->vertices.end(), {s.x, s.y, s.z});
  }
  // A mirroring scale turns the triangles over; swap two corners to keep the faces' sides.
  const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  built->indices.reserve(mesh.indices.size());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const Vector3 pa = mesh.positions[a] * scale, pb = mesh.positions[b] * scale, pc = mesh.positions[c] * scale;
    const Vector3 n = glm::cross(pb - pa, pc - pa);
    // The cross product's length is twice the scaled triangle's area, and this compares its
    // square: legs of 0.01 at a right angle give 1e-4, squared 1e-8, and stay. A triangle that the
    // scale flattens is dropped too.
    if (glm::dot(n, n) <= 1e-12f) continue;
    built->indices.push_back(static_cast<int>(a));
    built->indices.push_back(static_cast<int>(mirrored ? c : b));
    built->indices.push_back(static_cast<int>(mirrored ? b : c));
  }
  if (built->indices.empty()) {
    if (error) *error = "the mesh has no triangles with an area";
    return nullptr;
  }
  // Bullet keeps pointers into both vectors here, so neither may grow or be reassigned afterwards.
  built->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(built->indices.size() / 3), built->indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh.positions.size()), built->vertices.data(), static_cast<int>(3 * sizeof(float)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(built->array.get(), true, true);
  built->edgeInfo = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(shape.get(), built->edgeInfo.get());
  // Moving the pointer leaves the arrays where they are, so the shape's pointers hold. Storage
  // already in `storage` is freed here, so a shape still using it must be gone by now. Failed
  // builds leave `storage` untouched.
  storage = std::move(built);
  return shape;
}

}  // namespace engine
