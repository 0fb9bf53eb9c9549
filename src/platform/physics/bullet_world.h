#pragma once
// One Bullet dynamics world with the engine's filters; internal to the physics library.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/box_triangle_algorithm.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/ray_targets.h"

namespace engine {

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& World() { return *world_; }
  btCollisionDispatcher& Dispatcher() { return *dispatcher_; }

  void Add(btCollisionObject& object);
  void Add(btRigidBody& body);
  // Bodies resting on a removed object wake up and fall.
  void Remove(btCollisionObject& object);
  // Drops the object's cached contacts, waking what touched it; touching pairs are found
  // afresh at the next step.
  void ClearContacts(btCollisionObject& object);
  // The same as ClearContacts on each object in turn, in one pass over the manifolds and one
  // over the pairs.
  void ClearContacts(std::span<btCollisionObject* const> objects);
  void ClearAllContacts();
  // The shape of a body without colliders.
  btCollisionShape& EmptyShape() { return *empty_; }
  // Marked stale whenever an object is added or removed.
  RayTargets& Targets() { return targets_; }

 private:
  void WakeTouching(const btCollisionObject* object);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  BoxTriangleAlgorithm::CreateFunc boxTriangle_;
  std::unique_ptr<FilteringDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<BroadphaseFilter> filter_;
  std::unique_ptr<btEmptyShape> empty_;
  RayTargets targets_;
  // ClearContacts' lists of (object's place in the list, pair), kept for their capacity.
  std::vector<std::pair<int, int>> clearing_;
  std::vector<int> savedMarks_;
};

}  // namespace engine
