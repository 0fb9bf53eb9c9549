#pragma once
// The Bullet objects a ray may hit, with the layers of their colliders; internal to the physics
// library. A ray restricted to a few layers tests only the objects on them, instead of walking
// the broadphase past every track mesh and trigger; a short ray tests only the still objects
// whose bounds lie near it.
#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

class Collider;
class MeshRayGrid;

class RayTargets {
 public:
  struct Target {
    btCollisionObject* object;
    uint32_t layers;          // of its solid colliders, as of the last sync
    const MeshRayGrid* grid;  // a standalone triangle mesh's, or none
  };

  // Objects come and go, or a collider changed layer: the list is built again before the next ray.
  void MarkStale() { stale_ = true; }
  bool Stale() const { return stale_; }
  // A still object was moved: its place in the index is found again before the next ray.
  void MarkMoved() { placesStale_ = true; }
  // In the order of the colliders, so that rays meet the objects in the same order every run.
  void Rebuild(const std::vector<Collider*>& colliders);
  const std::vector<Target>& List() const { return targets_; }

  // The targets whose bounds may meet a ray within the box `low`..`high`, as indices into
  // List() in its order, valid until the next call; none when the box spans too much of the
  // world to pay (all of them then). Keeps the index current first.
  const std::vector<uint32_t>* Near(const btVector3& low, const btVector3& high);

 private:
  void Place();

  std::vector<Target> targets_;
  bool stale_ = true;
  bool placesStale_ = true;
  // Still objects by the cells of a flat grid over x and z; bodies are always near.
  std::vector<uint32_t> moving_;
  float originX_ = 0.0f, originZ_ = 0.0f, cellSize_ = 1.0f;
  int columns_ = 0, rows_ = 0;
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellTargets_;
  std::vector<uint32_t> near_;
};

}  // namespace engine
