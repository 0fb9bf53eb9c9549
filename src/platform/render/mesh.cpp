/*
 * Holds mesh arrays in memory and raises a version number whenever one of them is replaced, which
 * lets data built from an older version be recognised as stale. Setters accept arrays of any
 * length and indices of any value; SubMeshDrawable is where the indices are checked. Bounds follow
 * the vertices, while normals are recomputed only on request or when FromData finds too few or too
 * many.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/resources/mesh_data.h"

namespace engine {

// Normals are checked last because computing them needs both the vertices and the triangles in
// place.
std::shared_ptr<Mesh> Mesh::FromData(const MeshData& data) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(data.positions);
  mesh->SetNormals(data.normals);
  mesh->SetColors(data.colors);
  mesh->SetUvs(data.uvs);
  mesh->SetTriangles(std::vector<int>(data.indices.begin(), data.indices.end()));
  if (mesh->normals_.size() != mesh->vertices_.size()) mesh->RecalculateNormals();
  return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
  uvs_ = std::move(uvs);
  Changed();
}

// At least one submesh remains, even for a count of 0 or less; shrinking drops the lists at the
// end.
void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<size_t>(std::max(count, 1)));
  Changed();
}

const std::vector<int>& Mesh::Triangles(int submesh) const {
  // Static, so the returned reference stays valid for a submesh that does not exist.
  static const std::vector<int> none;
  if (submesh < 0 || submesh >= SubMeshCount()) return none;
  return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0) return;
  // Setting submesh 3 on a mesh with one leaves 1 and 2 as empty lists.
  if (submesh >= SubMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
  Changed();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uvs_.clear();
  submeshes_.assign(1, {});
  bounds_ = Bounds{};
  Changed();
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3(0.0f));
  for (const auto& triangles : submeshes_) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      const int n = static_cast<int>(vertices_.size());
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      // The cross product's length is twice the triangle's area, so large faces pull a shared
      // vertex's normal more than small ones. Scaling to unit length has to wait until the sums
      // are complete.
      const Vector3 face = math::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals_[a] += face;
      normals_[b] += face;
      normals_[c] += face;
    }
  }
  for (Vector3& normal : normals_) normal = math::Normalized(normal);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  Vector3 min = vertices_.front(), max = vertices_.front();
  for (const Vector3& v : vertices_) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  bounds_ = Bounds::FromMinMax(min, max);
}

// Leaves the version alone, since no array changes.
void Mesh::SetBounds(const Bounds& bounds) { bounds_ = bounds; }

// An empty submesh, or a number outside the range, has no indices to fault and gives true. With 4
// vertices the valid indices are 0 to 3, and the first one outside is reported.
bool Mesh::SubMeshDrawable(int submesh, std::string* reason) const {
  const std::vector<int>& triangles = Triangles(submesh);
  if (triangles.size() % 3 != 0) {
    if (reason) *reason = "index count " + std::to_string(triangles.size()) + " is not a multiple of 3";
    return false;
  }
  const int count = static_cast<int>(vertices_.size());
  for (int index : triangles) {
    if (index < 0 || index >= count) {
      if (reason)
        *reason = "index " + std::to_string(index) + " outside " + std::to_string(count) + " vertices";
      return false;
    }
  }
  return true;
}

}  // namespace engine
