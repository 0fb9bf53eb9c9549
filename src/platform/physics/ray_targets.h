#pragma once
// The Bullet objects a ray may hit, with the layers of their colliders; internal to the physics
// library. A ray restricted to a few layers tests only the objects on them, instead of walking
// the broadphase past every track mesh and trigger.
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace engine {

class Collider;
class MeshRayGrid;

class RayTargets {
 public:
  struct Target {
    btCollisionObject* object;
    uint32_t layers;  // of its solid colliders, as of the last sync
    const MeshRayGrid* grid;  // a standalone triangle mesh's, or none
  };

  // Objects come and go, or a collider changed layer: the list is built again before the next ray.
  void MarkStale() { stale_ = true; }
  bool Stale() const { return stale_; }
  // In the order of the colliders, so that rays meet the objects in the same order every run.
  void Rebuild(const std::vector<Collider*>& colliders);
  const std::vector<Target>& List() const { return targets_; }

 private:
  std::vector<Target> targets_;
  bool stale_ = true;
};

}  // namespace engine
