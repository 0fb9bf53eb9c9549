/*
 * Connects Bullet's narrow phase to FindBoxTriangleContacts. CreateFunc places an algorithm in the
 * dispatcher's memory; processCollision then carries the triangle into the box's frame, finds the
 * contacts there and reports them in world space. The manifold that receives them is either handed
 * in at construction or made on first use, and `ownsManifold_` decides who refreshes, lists and
 * releases it.
 */
#include "platform/physics/box_triangle_algorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <new>

#include "platform/physics/box_triangle_contacts.h"

namespace engine {

// The manifold in `info` may be null; processCollision then gets one from the dispatcher.
BoxTriangleAlgorithm::BoxTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                           const btCollisionObjectWrapper* box,
                                           const btCollisionObjectWrapper* triangle)
    : btActivatingCollisionAlgorithm(info, box, triangle), manifold_(info.m_manifold) {}

BoxTriangleAlgorithm::~BoxTriangleAlgorithm() {
  if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void BoxTriangleAlgorithm::processCollision(const btCollisionObjectWrapper* box,
                                            const btCollisionObjectWrapper* triangle, const btDispatcherInfo&,
                                            btManifoldResult* result) {
  if (!manifold_) {
    manifold_ = m_dispatcher->getNewManifold(box->getCollisionObject(), triangle->getCollisionObject());
    ownsManifold_ = true;
  }
  result->setPersistentManifold(manifold_);
  // The casts are unchecked: the algorithm must be registered for a box first and a triangle
  // second.
  const auto* boxShape = static_cast<const btBoxShape*>(box->getCollisionShape());
  const auto* triangleShape = static_cast<const btTriangleShape*>(triangle->getCollisionShape());
  const btTransform& boxPose = box->getWorldTransform();
  // Triangle space to world, then world to box space, where the box is centred and aligned with
  // the axes.
  const btTransform toBox = boxPose.inverseTimes(triangle->getWorldTransform());
  const btVector3 corners[3] = {toBox(triangleShape->m_vertices1[0]), toBox(triangleShape->m_vertices1[1]),
                                toBox(triangleShape->m_vertices1[2])};
  // A triangle's margin thickens it toward the box.
  const btScalar margin = triangleShape->getMargin();
  // Gaps are measured to the bare triangle, so the search below reaches further by the margin,
  // which is taken off again when a point is reported.
  const btScalar threshold = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
  BoxTriangleContacts contacts;
  if (FindBoxTriangleContacts(boxShape->getHalfExtentsWithMargin(), corners, threshold + margin, contacts)) {
    const btVector3 normal = boxPose.getBasis() * contacts.normal;
    for (int i = 0; i < contacts.count; ++i) {
      const BoxTriangleContact& contact = contacts.points[i];
      // The point moves out to the thickened surface and the gap shrinks to match: with a margin
      // of 0.04, a gap of 0.05 is reported as 0.01, and one of 0.03 as an overlap of -0.01.
      result->addContactPoint(normal, boxPose(contact.pointOnTriangle) + normal * margin, contact.depth - margin);
    }
  }
  if (ownsManifold_) result->refreshContactPoints();
}

void BoxTriangleAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  // A manifold that was handed in is left for its supplier to list.
  if (manifold_ && ownsManifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* BoxTriangleAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* box,
    const btCollisionObjectWrapper* triangle) {
  // Placement new in dispatcher memory, so the object must go back through the dispatcher and
  // never through `delete`.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTriangleAlgorithm));
  return new (memory) BoxTriangleAlgorithm(info, box, triangle);
}

}  // namespace engine
