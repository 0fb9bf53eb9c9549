#pragma once
// A flat grid over a static triangle mesh for ray casts; internal to the physics library.
// Bullet's walk of the mesh's tree costs a pass over most of its nodes for a ray that crosses
// the mesh's bounds, which a wall or fence along the whole track does for almost every ray. The
// grid finds the few triangles near the ray, puts each through the same leaf test the walk
// would, in the walk's order, and hands them to Bullet's own triangle test: the hits are the
// ones Bullet's walk finds, to the bit.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshRayGrid {
 public:
  // None for a shape that is not a quantized triangle mesh; reads the shape's triangles, which
  // must stay as they are while the grid is in use.
  static std::unique_ptr<MeshRayGrid> Build(const btCollisionShape& shape);

  // The ray from `from` to `to` (in the world) against the mesh on `object`, reported to
  // `callback` as Bullet's cast of a single object would. False when the ray spans too much of
  // the mesh for the grid to pay: the caller casts it the usual way then.
  bool Cast(const btCollisionObject& object, const btVector3& from, const btVector3& to,
            btCollisionWorld::RayResultCallback& callback) const;


 private:
  struct Part {
    const unsigned char* vertices;
    int vertexStride;
    bool doubles;
    const unsigned char* indices;
    int indexStride;
    bool shorts;
  };

  MeshRayGrid() = default;
  bool Fill();
  void Triangle(int part, int index, btVector3 corners[3]) const;

  const btBvhTriangleMeshShape* shape_ = nullptr;
  const btQuantizedBvh* tree_ = nullptr;
  const btQuantizedBvhNode* nodes_ = nullptr;
  std::vector<Part> parts_;
  // Cells over x and z of the mesh's own frame; each lists its leaves in the tree's order.
  float originX_ = 0.0f, originZ_ = 0.0f, cellSize_ = 1.0f;
  int columns_ = 1, rows_ = 1;
  btVector3 slack_{0, 0, 0};  // a few quantization steps
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellLeaves_;
};

}  // namespace engine
