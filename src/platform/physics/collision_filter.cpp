/*
 * Decides which Bullet objects may touch and what their contacts feel like. User index and user
 * pointer lead from a Bullet object back to a collider or body. Filtering is layered: the
 * broadphase applies the structural rules, the dispatcher adds layers and ignored pairs for two
 * standalone colliders, and the compound hooks apply those to the children of bodies. Contacts
 * that pass get their friction and restitution from both colliders' materials.
 */
#include "platform/physics/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/collider.h"
#include "platform/physics/ignored_pairs.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace engine {

// The user index says which type the user pointer has, so it is checked before the cast. A null
// object or another index leaves both members null.
ObjectOwner OwnerOf(const btCollisionObject* object) {
  ObjectOwner owner;
  if (!object) return owner;
  if (object->getUserIndex() == kStandaloneCollider) {
    owner.collider = static_cast<Collider*>(object->getUserPointer());
  } else if (object->getUserIndex() == kBodyObject) {
    owner.body = static_cast<Rigidbody*>(object->getUserPointer());
  }
  return owner;
}

Collider* ColliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
  const ObjectOwner owner = OwnerOf(object);
  if (owner.collider) return owner.collider;
  if (!owner.body) return nullptr;
  // `members` must be in the same order as the children of the body's compound, because the child
  // index is used on it directly. An index outside the list gives null.
  const auto& members = owner.body->Slot().members;
  if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return nullptr;
  return members[childIndex];
}

Rigidbody* BodyOf(const ObjectOwner& owner) {
  if (owner.body) return owner.body;
  return owner.collider ? owner.collider->Slot().body : nullptr;
}

bool StructurallyPaired(const btCollisionObject* a, const btCollisionObject* b) {
  const ObjectOwner oa = OwnerOf(a), ob = OwnerOf(b);
  // Objects that stand for neither a collider nor a body are not restricted by these rules.
  if ((!oa.collider && !oa.body) || (!ob.collider && !ob.body)) return true;
  if (oa.body && oa.body->Slot().members.empty()) return false;
  if (ob.body && ob.body->Slot().members.empty()) return false;
  Rigidbody* ba = BodyOf(oa);
  Rigidbody* bb = BodyOf(ob);
  // Also keeps a trigger that follows a body from overlapping that body's own solids.
  if (ba && ba == bb) return false;
  const bool triggerA = oa.collider && oa.collider->Slot().builtTrigger;
  const bool triggerB = ob.collider && ob.collider->Slot().builtTrigger;
  // Overlaps are reported only where something moves as a body.
  if (triggerA || triggerB) return ba || bb;
  // Solids need a non-kinematic body on at least one side: a kinematic body against a static wall
  // gives false, a dynamic one against the same wall true.
  const bool movingA = oa.body && !oa.body->IsKinematic();
  const bool movingB = ob.body && !ob.body->IsKinematic();
  return movingA || movingB;
}

bool CollidersCollide(const Collider& a, const Collider& b) {
  if (!Settings().matrix.Collides(a.gameObject().Layer(), b.gameObject().Layer())) return false;
  return !IgnoredPairs::Contains(a.Serial(), b.Serial());
}

bool ObjectsCollide(const btCollisionObject* a, const btCollisionObject* b) {
  if (!StructurallyPaired(a, b)) return false;
  const ObjectOwner oa = OwnerOf(a), ob = OwnerOf(b);
  // A body's children are filtered one by one by the compound hooks.
  if (oa.collider && ob.collider) return CollidersCollide(*oa.collider, *ob.collider);
  return true;
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && ObjectsCollide(a, b);
}

// Only the structural rules belong here, since Bullet keeps the pairs it accepts. Layers and
// ignored pairs can change while a pair exists, so needsCollision tests them.
bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return StructurallyPaired(static_cast<const btCollisionObject*>(a->m_clientObject),
                            static_cast<const btCollisionObject*>(b->m_clientObject));
}

namespace {

bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const Collider* ca = ColliderOfShape(a);
  const Collider* cb = ColliderOfShape(b);
  // A child without a collider is let through.
  return !ca || !cb || CollidersCollide(*ca, *cb);
}

// The collider of a contact's side: the nearest shape up the wrapper chain that carries one
// (a triangle's parent is its mesh, a compound child carries its own).
const Collider* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
  for (; wrapper; wrapper = wrapper->m_parent) {
    if (const Collider* collider = ColliderOfShape(wrapper->getCollisionShape())) return collider;
  }
  return nullptr;
}

const PhysicsMaterial& MaterialOf(const Collider* collider) {
  return collider ? collider->EffectiveMaterial() : PhysicsMaterial::Default();
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int part1, int index1) {
  // Triangle meshes are always the second side of convex-against-mesh contacts.
  if (wrapper1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    // Bullet expects the triangle's side first here, so the wrappers are passed in reverse, with
    // the triangle's part and index.
    btAdjustInternalEdgeContacts(point, wrapper1, wrapper0, part1, index1);
  }
  const PhysicsMaterial& m0 = MaterialOf(ColliderOfWrapper(wrapper0));
  const PhysicsMaterial& m1 = MaterialOf(ColliderOfWrapper(wrapper1));
  // Friction is combined from the dynamic values alone.
  point.m_combinedFriction =
      CombineMaterialValues(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine);
  point.m_combinedRestitution =
      CombineMaterialValues(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
  return true;
}

}  // namespace

// These hooks are process-wide variables in Bullet, so they affect each Bullet world in the
// process, and removing them clears them for all.
void InstallCollisionCallbacks() {
  gCompoundChildShapePairCallback = &ChildShapesCollide;
  gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
  gContactAddedCallback = &OnContactAdded;
}

void RemoveCollisionCallbacks() {
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
  gContactAddedCallback = nullptr;
}

}  // namespace engine
