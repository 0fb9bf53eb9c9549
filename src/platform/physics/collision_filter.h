#pragma once
// Which Bullet objects and shapes may touch, and the per-contact material and seam fixes;
// internal to the physics library.
#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Rigidbody;

// What a Bullet object stands for: a standalone collider (static solid or trigger) or a body.
struct ObjectOwner {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
};

ObjectOwner OwnerOf(const btCollisionObject* object);
Collider* ColliderOfShape(const btCollisionShape* shape);
// The collider behind a contact or hit on `object`: its own, or a body's child by index.
Collider* ColliderAt(const btCollisionObject* object, int childIndex);
// A body's object, or the body a trigger follows; none for static colliders.
Rigidbody* BodyOf(const ObjectOwner& owner);

// Rules that change only when the objects are rebuilt (same body, triggers need a body,
// solids need a moving body).
bool StructurallyPaired(const btCollisionObject* a, const btCollisionObject* b);
// The structural rules plus layers and ignored pairs.
bool ObjectsCollide(const btCollisionObject* a, const btCollisionObject* b);
bool CollidersCollide(const Collider& a, const Collider& b);

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

class BroadphaseFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Bullet's global hooks: child-shape filters for compounds, material combination and the
// internal-edge fix of triangle meshes.
void InstallCollisionCallbacks();
void RemoveCollisionCallbacks();

}  // namespace engine
