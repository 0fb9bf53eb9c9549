#pragma once
#include <vector>

#include "platform/math/vector_math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
  Vector3 point{0.0f};
  // Away from the other collider, towards this one.
  Vector3 normal{0.0f};
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a behaviour learns about a collision of its collider or body. Valid only during the
// callback.
struct Collision {
  // The other side.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The other body's velocity minus this one's, both as they were before the step (static
  // colliders count as resting).
  Vector3 relativeVelocity{0.0f};
  // Empty when the collision ends.
  std::vector<ContactPoint> contacts;

  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
