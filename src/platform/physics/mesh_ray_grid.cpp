/*
 * Speeds up short rays against a static triangle mesh with a flat grid over the mesh's local x and
 * z. Build sorts the leaves of Bullet's quantised tree into cells; Cast gathers the leaves of the
 * cells under the ray's box and runs the tree walk's own tests on them. Cast returns true when it
 * has dealt with the ray, hit or not, and false when the caller must use Bullet's walk; it gives
 * up before the callback is touched. The grid keeps pointers into the shape, its tree and its mesh
 * buffers, so it must not outlive them.
 */
#include "platform/physics/mesh_ray_grid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rays that would look at more cells or triangles than this walk Bullet's tree instead.
constexpr int kMaxCells = 16;
// Also the size of an array on the stack in Cast.
constexpr size_t kMaxCandidates = 256;
// At most this many cells per side, and about one cell per triangle: four per triangle take
// 0.4 MiB more on the city track for 7% fewer instructions.
constexpr int kMaxSide = 1024;
constexpr float kCellsPerTriangle = 1.0f;

// Reports hits as Bullet's cast of a triangle mesh does: the normal turned into the world.
class HitBridge : public btTriangleRaycastCallback {
 public:
  HitBridge(const btVector3& from, const btVector3& to, const btCollisionObject& object,
            btCollisionWorld::RayResultCallback& result)
      : btTriangleRaycastCallback(from, to, result.m_flags), object_(object), result_(result) {}

  // The returned value becomes the bridge's new hit fraction, so later triangles farther along the
  // ray are rejected.
  btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int part, int triangle) override {
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = part;
    info.m_triangleIndex = triangle;
    const btVector3 normal = object_.getWorldTransform().getBasis() * normalLocal;
    btCollisionWorld::LocalRayResult hit(&object_, &info, normal, fraction);
    return result_.addSingleResult(hit, true);
  }

 private:
  const btCollisionObject& object_;
  btCollisionWorld::RayResultCallback& result_;
};

// Turns a cell coordinate into an index from 0 to count - 1. With count 4, -0.5 gives 0, 2.7 gives
// 2 and 9.0 gives 3. The negated test also sends NaN to 0, and both limits are checked before the
// cast, which is undefined for values an int cannot hold.
int Clamped(float cell, int count) {
  if (!(cell > 0.0f)) return 0;
  return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

}  // namespace

std::unique_ptr<MeshRayGrid> MeshRayGrid::Build(const btCollisionShape& shape) {
  // The type check is what makes the cast below valid; other shapes get no grid.
  if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
  std::unique_ptr<MeshRayGrid> grid(new MeshRayGrid());
  grid->shape_ = static_cast<const btBvhTriangleMeshShape*>(&shape);
  if (!grid->Fill()) return nullptr;
  return grid;
}

bool MeshRayGrid::Fill() {
  // Bullet's getOptimizedBvh is not const; nothing is modified through this reference.
  auto& shape = const_cast<btBvhTriangleMeshShape&>(*shape_);
  btOptimizedBvh* tree = shape.getOptimizedBvh();
  // Everything below reads the quantised node array, so a tree without one cannot be used.
  if (!tree || !tree->isQuantized()) return false;
  tree_ = tree;
  const btStridingMeshInterface& mesh = *shape.getMeshInterface();
  int triangles = 0;
  for (int p = 0; p < mesh.getNumSubParts(); ++p) {
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int vertexCount = 0, vertexStride = 0, indexStride = 0, faces = 0;
    PHY_ScalarType vertexType, indexType;
    mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, vertexStride, &indices, indexStride,
                                          faces, indexType, p);
    // The pointers are kept after the unlock, so the mesh's buffers must stay where they are while
    // the grid lives.
    mesh.unLockReadOnlyVertexBase(p);
    parts_.push_back({vertices, vertexStride, vertexType != PHY_FLOAT, indices, indexStride, indexType == PHY_SHORT});
    triangles += faces;
  }
  // The tree holds a leaf per triangle and one inner node per split.
  const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();
  // Four triangles make 4 leaves and 3 inner nodes, so 7. The array may be longer, and only this
  // many entries are read.
  const int nodeCount = 2 * triangles - 1;
  if (triangles <= 0 || nodes.size() < nodeCount) return false;
  nodes_ = &nodes[0];

  float minX = BT_LARGE_FLOAT, minZ = BT_LARGE_FLOAT, maxX = -BT_LARGE_FLOAT, maxZ = -BT_LARGE_FLOAT;
  std::vector<uint32_t> leaves;
  leaves.reserve(static_cast<size_t>(triangles));
  for (int i = 0; i < nodeCount; ++i) {
    if (!nodes_[i].isLeafNode()) continue;
    leaves.push_back(static_cast<uint32_t>(i));
    const btVector3 lo = tree->unQuantize(nodes_[i].m_quantizedAabbMin);
    const btVector3 hi = tree->unQuantize(nodes_[i].m_quantizedAabbMax);
    minX = std::min(minX, lo.x());
    minZ = std::min(minZ, lo.z());
    maxX = std::max(maxX, hi.x());
    maxZ = std::max(maxZ, hi.z());
  }
  // A different number of leaves means the tree is not laid out as assumed, so no grid is made.
  if (static_cast<int>(leaves.size()) != triangles) return false;
  const unsigned short zero[3] = {0, 0, 0}, one[3] = {1, 1, 1};
  // Three quantisation steps on each axis. Cast widens the ray's box by this much, so rounding at
  // a cell's edge does not lose a leaf.
  slack_ = (tree->unQuantize(one) - tree->unQuantize(zero)) * btScalar(3);

  // The minimum keeps a mesh that is flat in x or z from giving a zero area.
  const float width = std::max(maxX - minX, 1e-3f), depth = std::max(maxZ - minZ, 1e-3f);
  // For 100 by 50 units and 5000 triangles the cell size is sqrt(5000 / 5000) = 1, which makes 100
  // columns and 50 rows. The second term keeps the longer side within kMaxSide cells.
  cellSize_ = std::max(std::sqrt(width * depth / (kCellsPerTriangle * static_cast<float>(triangles))),
                       std::max(width, depth) / static_cast<float>(kMaxSide));
  columns_ = std::clamp(static_cast<int>(std::ceil(width / cellSize_)), 1, kMaxSide);
  rows_ = std::clamp(static_cast<int>(std::ceil(depth / cellSize_)), 1, kMaxSide);
  originX_ = minX;
  originZ_ = minZ;

  // Two passes: count each cell's leaves, then place them, in the tree's order.
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  // Cell c owns cellLeaves_ from cellStart_[c] up to cellStart_[c + 1]. Counts go one place to the
  // right, so the running sum turns them into starts: counts 2, 0, 3 become 0, 2, 2, 5.
  cellStart_.assign(cells + 1, 0);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<uint32_t> fill;
    if (pass == 1) {
      for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
      cellLeaves_.resize(cellStart_[cells]);
      // A separate write position per cell, so that cellStart_ stays intact while the leaves are
      // placed.
      fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    }
    for (const uint32_t leaf : leaves) {
      const btVector3 lo = tree->unQuantize(nodes_[leaf].m_quantizedAabbMin);
      const btVector3 hi = tree->unQuantize(nodes_[leaf].m_quantizedAabbMax);
      const int x0 = Clamped((lo.x() - originX_) / cellSize_, columns_);
      const int x1 = Clamped((hi.x() - originX_) / cellSize_, columns_);
      const int z0 = Clamped((lo.z() - originZ_) / cellSize_, rows_);
      const int z1 = Clamped((hi.z() - originZ_) / cellSize_, rows_);
      // A leaf is listed in each cell its box touches, so a ray over several cells can meet it
      // more than once.
      for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
          const size_t cell = static_cast<size_t>(z) * columns_ + x;
          if (pass == 0) {
            ++cellStart_[cell + 1];
          } else {
            cellLeaves_[fill[cell]++] = leaf;
          }
        }
      }
    }
  }
  return true;
}

// The buffers hold unscaled vertices, so the mesh's scaling is applied here. Vertices and indices
// are found by byte stride, as they may be interleaved with other data.
void MeshRayGrid::Triangle(int part, int index, btVector3 corners[3]) const {
  // Read as Bullet's walk reads them, so that the corners are the same numbers.
  const Part& p = parts_[static_cast<size_t>(part)];
  const auto* corner = reinterpret_cast<const unsigned int*>(p.indices + index * p.indexStride);
  const btVector3& scale = shape_->getMeshInterface()->getScaling();
  for (int j = 2; j >= 0; --j) {
    const int vertex = p.shorts ? reinterpret_cast<const unsigned short*>(corner)[j] : static_cast<int>(corner[j]);
    if (!p.doubles) {
      const auto* v = reinterpret_cast<const float*>(p.vertices + vertex * p.vertexStride);
      corners[j] = btVector3(v[0] * scale.getX(), v[1] * scale.getY(), v[2] * scale.getZ());
    } else {
      const auto* v = reinterpret_cast<const double*>(p.vertices + vertex * p.vertexStride);
      corners[j] = btVector3(btScalar(v[0]) * scale.getX(), btScalar(v[1]) * scale.getY(),
                             btScalar(v[2]) * scale.getZ());
    }
  }
}

bool MeshRayGrid::Cast(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                       btCollisionWorld::RayResultCallback& callback) const {
  // The test runs in the mesh's own frame. Fractions along the ray are the same there as in the
  // world, so they can be compared with the callback's.
  const btTransform toLocal = object.getWorldTransform().inverse();
  const btVector3 source = toLocal * from;
  const btVector3 target = toLocal * to;
  btVector3 lo = source, hi = source;
  lo.setMin(target);
  hi.setMax(target);

  const float right = originX_ + cellSize_ * static_cast<float>(columns_);
  const float far = originZ_ + cellSize_ * static_cast<float>(rows_);
  // Beside the grid there is nothing to hit, so the ray is finished. Height is not looked at until
  // the leaf tests.
  if (hi.x() + slack_.x() < originX_ || lo.x() - slack_.x() > right || hi.z() + slack_.z() < originZ_ ||
      lo.z() - slack_.z() > far) {
    return true;
  }
  const int x0 = Clamped((lo.x() - slack_.x() - originX_) / cellSize_, columns_);
  const int x1 = Clamped((hi.x() + slack_.x() - originX_) / cellSize_, columns_);
  const int z0 = Clamped((lo.z() - slack_.z() - originZ_) / cellSize_, rows_);
  const int z1 = Clamped((hi.z() + slack_.z() - originZ_) / cellSize_, rows_);
  // Counts the whole rectangle around the ray, not just the cells it crosses: 4 by 4 cells pass, 5
  // by 4 do not.
  if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCells) return false;

  uint32_t candidates[kMaxCandidates];
  size_t count = 0;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      const size_t cell = static_cast<size_t>(z) * columns_ + x;
      const uint32_t begin = cellStart_[cell], end = cellStart_[cell + 1];
      // Checked before the copy, so the array cannot overflow. Repeated leaves still count here.
      if (count + (end - begin) > kMaxCandidates) return false;
      std::copy(cellLeaves_.begin() + begin, cellLeaves_.begin() + end, candidates + count);
      count += end - begin;
    }
  }
  // Sorting by node index removes repeats and restores the tree's order. A single cell is already
  // in order and has none.
  if (x0 != x1 || z0 != z1) {
    std::sort(candidates, candidates + count);
    count = static_cast<size_t>(std::unique(candidates, candidates + count) - candidates);
  }
  if (count == 0) return true;

  // The walk's own test of each leaf, set up as the walk sets it up.
  btVector3 direction = target - source;
  direction.normalize();
  // The ray's length, as `direction` has been normalised.
  const btScalar reach = direction.dot(target - source);
  for (int axis = 0; axis < 3; ++axis) {
    // From here on `direction` holds reciprocals, as btRayAabb2 expects; a zero component gets a
    // huge value instead of a division by zero.
    direction[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[axis];
  }
  const unsigned int sign[3] = {direction[0] < 0.0, direction[1] < 0.0, direction[2] < 0.0};
  unsigned short queryMin[3], queryMax[3];
  // The last argument picks the rounding, down for the minimum and up for the maximum, so the
  // quantised box never shrinks.
  tree_->quantizeWithClamp(queryMin, lo, 0);
  tree_->quantizeWithClamp(queryMax, hi, 1);

  HitBridge bridge(source, target, object, callback);
  // Starts from the closest hit the callback already has, so triangles behind it are not reported.
  bridge.m_hitFraction = callback.m_closestHitFraction;
  for (size_t i = 0; i < count; ++i) {
    const btQuantizedBvhNode& node = nodes_[candidates[i]];
    // A cheap integer test that spares most work on leaves off the ray's box, for example above or
    // below it.
    if (!testQuantizedAabbAgainstQuantizedAabb(queryMin, queryMax, node.m_quantizedAabbMin, node.m_quantizedAabbMax)) {
      continue;
    }
    const btVector3 bounds[2] = {tree_->unQuantize(node.m_quantizedAabbMin), tree_->unQuantize(node.m_quantizedAabbMax)};
    btScalar entry = 1.0;
    if (!btRayAabb2(source, direction, sign, bounds, entry, 0.0f, reach)) continue;
    btVector3 corners[3];
    Triangle(node.getPartId(), node.getTriangleIndex(), corners);
    bridge.processTriangle(corners, node.getPartId(), node.getTriangleIndex());
  }
  return true;
}

}  // namespace engine
