/*
 * Computes bounds and smooth normals for triangle meshes and checks that their arrays fit
 * together. The methods work directly on the public arrays, with `indices` taken three at a time.
 */
#include "platform/resources/mesh_data.h"

#include <string>

namespace engine {

void MeshData::Bounds(Vector3& min, Vector3& max) const {
  if (positions.empty()) {
    min = max = Vector3(0.0f);
    return;
  }
  // Starts from a real point, not zero, so that a mesh lying away from the origin does not get the
  // origin in its box.
  min = max = positions.front();
  for (const Vector3& p : positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Triangles with a bad index are skipped, so this can run on a mesh that Validate would
    // refuse.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise winding faces the viewer in our left-handed frame.
    const Vector3 n = math::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The cross product is added at full length, twice the triangle's area, so larger triangles
    // weigh more in the shared normal.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) n = math::Normalized(n);
}

bool MeshData::Validate(std::string* reason) const {
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  if (indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (uint32_t index : indices) {
    if (index >= positions.size()) return fail("index " + std::to_string(index) + " past the positions");
  }
  if (!normals.empty() && normals.size() != positions.size()) return fail("normal count differs");
  if (!uvs.empty() && uvs.size() != positions.size()) return fail("uv count differs");
  if (!colors.empty() && colors.size() != positions.size()) return fail("colour count differs");
  return true;
}

}  // namespace engine
