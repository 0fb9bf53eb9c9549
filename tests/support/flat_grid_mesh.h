#pragma once
#include <cstdint>
#include <memory>

#include "platform/resources/mesh_data.h"

namespace testing_support {

// A flat grid of n x n cells of the given size at y = 0 centred on the origin, two triangles per
// cell, facing up: a body crossing it meets a seam every cell.
inline std::shared_ptr<engine::MeshData> FlatGridMesh(int n, float cell) {
  auto mesh = std::make_shared<engine::MeshData>();
  const float half = n * cell * 0.5f;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) mesh->positions.push_back({x * cell - half, 0.0f, z * cell - half});
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
    }
  }
  return mesh;
}

}  // namespace testing_support
