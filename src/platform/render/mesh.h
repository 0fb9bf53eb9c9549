#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/bounds.h"
#include "platform/render/gpu_slot.h"
#include "platform/resources/resources.h"

namespace engine {

class MeshData;

// A triangle mesh for drawing: vertex arrays, one triangle list per submesh (drawn with the
// renderer's material of the same index) and bounds. Meshes built in code and changed every
// frame (skid marks, particles) are marked dynamic. Clockwise triangles face the viewer.
class Mesh : public Resource {
 public:
  Mesh() = default;
  static std::shared_ptr<Mesh> FromData(const MeshData& data);

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Also recalculates the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& Uvs() const { return uvs_; }
  void SetUvs(std::vector<Vector2> uvs);

  int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<int>& Triangles(int submesh = 0) const;
  // Three indices per triangle; the submesh count grows to take `submesh`.
  void SetTriangles(std::vector<int> triangles, int submesh = 0);

  // Empties every array and the bounds.
  void Clear();
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& GetBounds() const { return bounds_; }
  // Bounds set by hand stay until the vertices change.
  void SetBounds(const Bounds& bounds);

  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }

  // Arrays whose length differs from the vertex count are drawn as defaults; a submesh with an
  // index outside the vertices, or a count not a multiple of 3, is not drawn. False with the
  // reason for such a submesh.
  bool SubMeshDrawable(int submesh, std::string* reason = nullptr) const;

  uint64_t Version() const { return version_; }
  GpuSlot& Gpu() const { return gpu_; }

 private:
  void Changed() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
  std::vector<std::vector<int>> submeshes_{1};
  Bounds bounds_;
  bool dynamic_ = false;
  uint64_t version_ = 1;
  mutable GpuSlot gpu_;
};

}  // namespace engine
