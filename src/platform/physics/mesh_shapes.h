#pragma once
// Bullet shapes made from mesh data; internal to the physics library.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/resources/mesh_data.h"

struct btTriangleInfoMap;

namespace engine {

// The arrays a triangle mesh shape reads; must outlive the shape.
struct TriangleMeshStorage {
  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;
  TriangleMeshStorage();
  ~TriangleMeshStorage();
};

// The convex hull of the mesh's positions, scaled. None, with the reason, for unusable data.
std::unique_ptr<btCollisionShape> BuildConvexHullShape(const MeshData& mesh, const Vector3& scale,
                                                       std::string* error);

// A static triangle mesh with the scale baked in and internal-edge data, so that bodies slide
// over the seams between triangles. Degenerate triangles are left out. None, with the reason,
// for unusable data.
std::unique_ptr<btCollisionShape> BuildTriangleMeshShape(const MeshData& mesh, const Vector3& scale,
                                                         std::unique_ptr<TriangleMeshStorage>& storage,
                                                         std::string* error);

}  // namespace engine
