#pragma once
// What the physics world keeps for each component; internal to the physics library.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/mesh_ray_grid.h"

namespace engine {

class Collider;
class Rigidbody;

struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};

// Marks what a Bullet collision object stands for (its user index; the user pointer is the
// component).
enum ObjectKind : int { kStandaloneCollider = 1, kBodyObject = 2 };

struct ColliderSlot {
  bool registered = false;  // enabled on an active object
  bool shapeDirty = true;
  Rigidbody* body = nullptr;  // resolved by the world
  int childIndex = -1;        // in the body's compound
  bool builtTrigger = false;
  int layer = 0;  // the object's layer when last seen
  // Standalone: the shape's world pose; member of a body: its pose relative to the body's node.
  Pose pose;
  // Transform::LatestStamp() when `pose` was last worked out.
  uint64_t poseStamp = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // standalone colliders only
  // Rays' index of a standalone triangle mesh; goes with the shape.
  std::unique_ptr<MeshRayGrid> rayGrid;
  bool inWorld = false;
  bool badPoseReported = false;
};

struct BodySlot {
  bool registered = false;
  bool dirty = true;  // the compound needs building
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<Collider*> members;  // by child index
  bool inWorld = false;
  Vector3 centerOfMass{0.0f};  // in the node's frame, the one in use
  // The node pose the body was last placed at or wrote; anything else is a teleport.
  Vector3 nodePosition{0.0f};
  Quaternion nodeRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Transform::LatestStamp() when the node pose was last compared or written.
  uint64_t nodeStamp = 0;
  Vector3 preStepVelocity{0.0f};
  bool badPoseReported = false;
};

}  // namespace engine
