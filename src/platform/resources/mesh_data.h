#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/resources/resources.h"

namespace engine {

// Triangle mesh data on the CPU side, shared by the renderer (which uploads it) and the physics
// (mesh and convex colliders). Loaded from Wavefront OBJ files.
class MeshData : public Resource {
 public:
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;   // empty or one per position
  std::vector<Vector2> uvs;       // empty or one per position
  std::vector<Color> colors;      // empty or one per position
  std::vector<uint32_t> indices;  // three per triangle

  size_t TriangleCount() const { return indices.size() / 3; }
  // Minimum and maximum corner of the positions; zero for an empty mesh.
  void Bounds(Vector3& min, Vector3& max) const;
  // Smooth normals from the triangles.
  void RecalculateNormals();
  // False, with a reason, when an index points past the positions or an attribute array has
  // another length than the positions.
  bool Validate(std::string* reason = nullptr) const;
};

// Parses OBJ text (v, vt, vn, f with polygons fanned into triangles; vertex colours after the
// position are read too). Returns none, with a reason, for malformed text.
std::shared_ptr<MeshData> ParseObj(const std::string& text, std::string* reason);

}  // namespace engine
