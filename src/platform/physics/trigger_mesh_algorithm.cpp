/*
 * Answers whether a trigger box touches a triangle mesh, stopping the tests at the first triangle
 * that does. CreateFunc uses this algorithm for pairs that Handles accepts and passes the others
 * to general_. Each processCollision tries the last touching triangle before it searches the mesh,
 * then leaves one contact in the manifold or none. The manifold belongs to the algorithm from
 * constructor to destructor.
 */
#include "platform/physics/trigger_mesh_algorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include <new>

#include "platform/physics/box_triangle_contacts.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/physics_slots.h"

namespace engine {
namespace {

// One step's question: does any triangle of the mesh reach into the box?
class OverlapSearch : public btTriangleCallback {
 public:
  // Prepares both spaces the search needs: bounds in the mesh's frame to reject triangles cheaply,
  // and toBox_ to bring the remaining ones into the box's frame. The threshold grows by the margin
  // because contact depths are measured to the bare triangle.
  OverlapSearch(const btBoxShape& box, const btTransform& boxPose, const btTransform& meshPose, btScalar margin,
                btScalar threshold, btScalar closestDistance)
      : half_(box.getHalfExtentsWithMargin()),
        toBox_(boxPose.inverseTimes(meshPose)),
        margin_(margin),
        threshold_(threshold + margin) {
    // The general path's bounds: the box in the mesh's frame, grown by the triangles' margin.
    box.getAabb(meshPose.inverse() * boxPose, min_, max_);
    const btScalar extra = margin + closestDistance;
    min_ -= btVector3(extra, extra, extra);
    max_ += btVector3(extra, extra, extra);
  }

  const btVector3& Min() const { return min_; }
  const btVector3& Max() const { return max_; }
  bool Found() const { return found_; }
  const btVector3 (&Triangle() const)[3] { return triangle_; }
  // In the box's frame.
  const BoxTriangleContacts& Contacts() const { return contacts_; }

  // A contact point at or inside the triangle's margin: what makes a trigger pair touch.
  bool Test(const btVector3* triangle) {
    // The bounds test comes first because it needs no transform; a remembered triangle also has to
    // pass it.
    if (!TestTriangleAgainstAabb2(triangle, min_, max_)) return false;
    const btVector3 corners[3] = {toBox_(triangle[0]), toBox_(triangle[1]), toBox_(triangle[2])};
    if (!FindBoxTriangleContacts(half_, corners, threshold_, contacts_)) return false;
    // Depth is a signed gap, positive when apart. With a margin of 0.04, a depth of 0.03 gives
    // -0.01 and touches, while 0.05 gives 0.01 and does not.
    if (contacts_.points[0].depth - margin_ > 0) return false;
    found_ = true;
    // Copied in the mesh's frame, because the callback's vertices may not outlast the call.
    for (int i = 0; i < 3; ++i) triangle_[i] = triangle[i];
    return true;
  }

  void processTriangle(btVector3* triangle, int, int) override {
    // The callback cannot end Bullet's walk over the mesh, so triangles after the first touch are
    // just skipped.
    if (!found_) Test(triangle);
  }

 private:
  btVector3 half_;
  btTransform toBox_;
  btScalar margin_, threshold_;
  btVector3 min_, max_;
  bool found_ = false;
  btVector3 triangle_[3];
  BoxTriangleContacts contacts_;
};

}  // namespace

bool TriggerMeshAlgorithm::Handles(const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* mesh) {
  if (box->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  if (mesh->getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
  // The object's own shape, not a child of a compound.
  const btCollisionObject* object = box->getCollisionObject();
  if (object->getCollisionShape() != box->getCollisionShape()) return false;
  const Collider* collider = OwnerOf(object).collider;
  // Only triggers qualify: a single contact point is enough to report a touch, but not to hold up
  // a resting box.
  return collider && collider->Slot().builtTrigger;
}

btCollisionAlgorithm* TriggerMeshAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The pair can arrive in either order; from here on the box comes first, and meshFirst_ is
  // passed along so that processCollision can sort its arguments the same way.
  const btCollisionObjectWrapper* box = meshFirst_ ? body1 : body0;
  const btCollisionObjectWrapper* mesh = meshFirst_ ? body0 : body1;
  if (Handles(box, mesh)) return Create(info, box, mesh, meshFirst_);
  // The general path gets the pair in its original order.
  return general_->CreateCollisionAlgorithm(info, body0, body1);
}

btCollisionAlgorithm* TriggerMeshAlgorithm::Create(const btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* box,
                                                   const btCollisionObjectWrapper* mesh, bool swapped) {
  // The memory comes from the dispatcher, which also takes it back, so the object is constructed
  // in place and must not be released with delete.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerMeshAlgorithm));
  return new (memory) TriggerMeshAlgorithm(info, box, mesh, swapped);
}

TriggerMeshAlgorithm::TriggerMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                           const btCollisionObjectWrapper* box,
                                           const btCollisionObjectWrapper* mesh, bool swapped)
    : btCollisionAlgorithm(info),
      // Made with the algorithm, as the general path makes its own, so that the dispatcher's
      // list of manifolds keeps its order.
      manifold_(m_dispatcher->getNewManifold(box->getCollisionObject(), mesh->getCollisionObject())),
      swapped_(swapped) {}

// Hands back the manifold taken in the constructor; the dispatcher would otherwise keep it in its
// list.
TriggerMeshAlgorithm::~TriggerMeshAlgorithm() { m_dispatcher->releaseManifold(manifold_); }

void TriggerMeshAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                            const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                            btManifoldResult* result) {
  const btCollisionObjectWrapper* box = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* mesh = swapped_ ? body0 : body1;
  const auto& boxShape = *static_cast<const btBoxShape*>(box->getCollisionShape());
  const auto& meshShape = *static_cast<const btBvhTriangleMeshShape*>(mesh->getCollisionShape());
  const btTransform& boxPose = box->getWorldTransform();
  const btTransform& meshPose = mesh->getWorldTransform();
  // Built anew for each call, since the bounds and toBox_ depend on the current poses.
  OverlapSearch search(boxShape, boxPose, meshPose, meshShape.getMargin(), manifold_->getContactBreakingThreshold(),
                       result->m_closestPointDistanceThreshold);
  // If the remembered triangle still touches, the mesh is not walked at all. If it fails, found_
  // is still false and the full search runs with the same object.
  if (!hasLast_ || !search.Test(last_)) meshShape.processAllTriangles(&search, search.Min(), search.Max());
  if (search.Found()) {
    hasLast_ = true;
    // Kept in the mesh's frame, so it stays usable when either object moves. A search without a
    // hit leaves it in place as the first candidate for the next call.
    for (int i = 0; i < 3; ++i) last_[i] = search.Triangle()[i];
    const BoxTriangleContacts& contacts = search.Contacts();
    const btScalar margin = meshShape.getMargin();
    // Contacts are in the box's frame, so the normal is only rotated into the world, while the
    // point below takes the full pose.
    const btVector3 normal = boxPose.getBasis() * contacts.normal;
    // With depth 0.01 and margin 0.04 the distance is -0.03: onMesh lies 0.04 along the normal
    // from the triangle and onBox 0.01, which is 0.03 behind it.
    const btScalar distance = contacts.points[0].depth - margin;
    const btVector3 onMesh = boxPose(contacts.points[0].pointOnTriangle) + normal * margin;
    const btVector3 onBox = onMesh + normal * distance;
    // The box is always body A of this manifold, whatever the order of the pair, so its local
    // point comes first.
    btManifoldPoint point(boxPose.invXform(onBox), meshPose.invXform(onMesh), normal, distance);
    point.m_positionWorldOnA = onBox;
    point.m_positionWorldOnB = onMesh;
    // Cleared before adding, so that points from earlier steps do not pile up beside the new one.
    manifold_->clearManifold();
    manifold_->addManifoldPoint(point);
  } else {
    // An empty manifold means no touch; the manifold itself stays allocated for the next call.
    manifold_->clearManifold();
  }
}

void TriggerMeshAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) { manifolds.push_back(manifold_); }

}  // namespace engine
