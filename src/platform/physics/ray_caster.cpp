/*
 * Casts rays at a prepared list of targets and turns what they meet into hits in world units.
 * Reach makes a unit direction and a finite length out of the query, TestTargets culls the targets
 * and tries an exact box test, then a mesh grid, then Bullet's own cast, and a Collector filters
 * and gathers the results. Hits are held as fractions of one start-to-end segment, so results of
 * the three tests compare directly until MakeHit converts them to distances.
 */
#include "platform/physics/ray_caster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/mesh_ray_grid.h"
#include "platform/physics/physics_slots.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

bool Accepts(const Collider& collider, const RayQuery& query) {
  const ColliderSlot& slot = collider.Slot();
  // Goes by the trigger state the shape was built with, which is what the Bullet world holds, and
  // not by the component's current setting.
  if (collider.IsDestroyed() || !slot.registered || slot.builtTrigger) return false;
  if (query.exclude && slot.body == query.exclude) return false;
  const int layer = collider.gameObject().Layer();
  // Layer 3 with mask 8 passes, as 8 >> 3 is 1; layer 2 gives 2, whose lowest bit is 0, and is
  // refused.
  return ((query.layerMask >> layer) & 1u) != 0;
}

// The fraction runs from 0 at the ray's start to 1 at its end, and the normal is in world space.
struct RawHit {
  float fraction;
  Vector3 normal;
  Collider* collider;
};

// Looking for the closest hit, it lowers m_closestHitFraction as it goes, so later tests can drop
// anything farther. Gathering all hits, it leaves the fraction alone, so a near hit hides nothing
// behind it.
class Collector : public btCollisionWorld::RayResultCallback {
 public:
  Collector(const RayQuery& query, bool all) : query_(query), all_(all) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectOwner owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (owner.collider) return Accepts(*owner.collider, query_);
    // A first look only: children of one body may be on different layers, so the layer test waits
    // until addSingleResult knows which child was hit.
    if (owner.body) return owner.body != query_.exclude && !owner.body->Slot().members.empty();
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a convex child of a compound, Bullet reports the child's index in the triangle field.
    // Without shape info, as for a lone box, the index is -1.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderAt(result.m_collisionObject, child);
    // Returning the fraction unchanged makes the ray pass through a refused collider and go on to
    // what lies behind it.
    if (!collider || !Accepts(*collider, query_)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const RawHit hit{result.m_hitFraction, FromBt(normal.normalized()), collider};
    if (all_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    // On a tie the hit found first stays.
    if (closest && result.m_hitFraction >= closest->fraction) return m_closestHitFraction;
    closest = hit;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
  }

  std::optional<RawHit> closest;
  std::vector<RawHit> hits;

 private:
  const RayQuery& query_;
  bool all_;
};

// The ray's reach: the query's, or for an endless ray as far as anything in the world lies.
bool Reach(btCollisionWorld& world, const Ray& ray, const RayQuery& query, Vector3& direction, float& length) {
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || std::isnan(query.maxDistance)) return false;
  const float magnitude = glm::length(ray.direction);
  // Comparisons written this way round also refuse values that are not numbers. A direction of
  // zero length is refused before the division below.
  if (!(magnitude > 0.0f) || !(query.maxDistance > 0.0f)) return false;
  direction = ray.direction / magnitude;
  length = query.maxDistance;
  if (std::isfinite(length)) return true;
  btVector3 min, max;
  world.getBroadphase()->getBroadphaseAabb(min, max);
  float farthest = 0.0f;
  // The three bits of the number pick min or max per axis: corner 5, binary 101, is max x, min y,
  // max z. No point of a box is farther away than its farthest corner.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                    (corner & 4) ? max.z() : min.z());
    farthest = std::max(farthest, glm::length(p - ray.origin));
  }
  // The extra unit keeps the farthest corner short of the ray's end: a distance of 5 gives a
  // length of 6. If the distance is not finite, a fixed length stands in.
  length = std::isfinite(farthest) ? farthest + 1.0f : 1e6f;
  return true;
}

// The broadphase's own bounds test, computed as it does, so that rays grazing a bound are
// decided the same way.
class BoundsTest {
 public:
  // Needs a segment with some length, since the direction is normalized; Reach has already refused
  // the rest.
  BoundsTest(const btVector3& start, const btVector3& end) : start_(start) {
    low_ = start;
    low_.setMin(end);
    high_ = start;
    high_.setMax(end);
    btVector3 direction = end - start;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge reciprocal in place of a division by zero.
      inverse_[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
      signs_[i] = inverse_[i] < 0.0;
    }
    length_ = direction.dot(end - start);
  }
  bool Crosses(const btBroadphaseProxy& proxy) const {
    // Bounds clear of the ray's own box cannot cross it: a cheap first look, with room for the
    // slab test's rounding.
    const btVector3& min = proxy.m_aabbMin;
    const btVector3& max = proxy.m_aabbMax;
    if (high_.x() + kRoom < min.x() || low_.x() - kRoom > max.x() || high_.z() + kRoom < min.z() ||
        low_.z() - kRoom > max.z() || high_.y() + kRoom < min.y() || low_.y() - kRoom > max.y()) {
      return false;
    }
    const btVector3 bounds[2] = {min, max};
    // The slab test writes the entry distance here; just its yes or no is used.
    btScalar entry = 1.0f;
    return btRayAabb2(start_, inverse_, signs_, bounds, entry, 0.0f, length_);
  }

 private:
  static constexpr btScalar kRoom = 0.01f;
  btVector3 start_;
  btVector3 low_, high_;
  btVector3 inverse_;
  unsigned int signs_[3];
  btScalar length_;
};

struct BoxEntry {
  btScalar fraction;
  btVector3 normal;  // in the world
};

// Where the ray (start + t * (end - start), t in 0..1) enters the box and through which face;
// none when it misses the box or starts inside it.
std::optional<BoxEntry> EntryIntoBox(const btBoxShape& box, const btTransform& pose, const btVector3& start,
                                     const btVector3& end) {
  // Bullet keeps a box's half extents reduced by the margin; adding it back gives the true faces.
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 from = pose.invXform(start);
  // For a pure rotation the transpose is the inverse, so this brings the ray into the box's axes,
  // where each pair of faces is a simple range.
  const btVector3 delta = pose.getBasis().transpose() * (end - start);
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar d = delta[axis];
    const btScalar o = from[axis];
    // Parallel to this pair of faces: outside them the ray misses the box, between them the pair
    // sets no limit.
    if (d == btScalar(0)) {
      if (o < -half[axis] || o > half[axis]) return std::nullopt;
      continue;
    }
    // With half extent 1, start -5 and movement 10, the ray is between the faces from (-1 + 5) /
    // 10 = 0.4 to (1 + 5) / 10 = 0.6.
    btScalar t0 = (-half[axis] - o) / d, t1 = (half[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    // The ray is in the box once it is between all three pairs, so the latest entry counts and its
    // axis names the face.
    if (t0 > enter) {
      enter = t0;
      face = axis;
    }
    leave = std::min(leave, t1);
  }
  // In turn: no face was found, the entry lies behind the start, the ray leaves one pair before it
  // enters another, or it ends before the box.
  if (face < 0 || enter < btScalar(0) || enter > leave || enter > btScalar(1)) return std::nullopt;
  btVector3 local(0, 0, 0);
  // The face that is entered looks against the ray: moving towards +x gives the normal -x.
  local[face] = delta[face] > 0 ? btScalar(-1) : btScalar(1);
  return BoxEntry{enter, pose.getBasis() * local};
}

bool StartsInsideBox(const btBoxShape& box, const btTransform& pose, const btVector3& start) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 from = pose.invXform(start);
  // A start exactly on a face counts as outside, so a ray going in from there hits at fraction 0.
  return std::fabs(from.x()) < half.x() && std::fabs(from.y()) < half.y() && std::fabs(from.z()) < half.z();
}

// A ray against a lone box, solved exactly. Bullet's general cast converges on a box step by step,
// which costs as much as a walk through a track mesh, and on a large box (the ground under a
// track) stops short of it by up to a quarter of a unit. A ray that starts inside the box is left
// to Bullet (false).
bool CastAtBox(btCollisionObject& object, const btVector3& start, const btVector3& end, Collector& collector) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto& box = static_cast<const btBoxShape&>(*shape);
  const btTransform& pose = object.getWorldTransform();
  if (StartsInsideBox(box, pose, start)) return false;
  const std::optional<BoxEntry> entry = EntryIntoBox(box, pose, start, end);
  // True means the box has been dealt with, even when it is missed or lies behind a closer hit, so
  // the caller does not test it again.
  if (!entry || entry->fraction >= collector.m_closestHitFraction) return true;
  btCollisionWorld::LocalRayResult result(&object, nullptr, entry->normal, entry->fraction);
  // Goes through the collector so that the layer and exclusion rules apply here as well. The
  // normal is already in world space.
  collector.addSingleResult(result, true);
  return true;
}

// Only the objects with colliders on the query's layers, culled by their bounds.
void TestTargets(const RayTargets& targets, const RayQuery& query, const btVector3& start, const btVector3& end,
                 Collector& collector) {
  btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
  from.setOrigin(start);
  to.setOrigin(end);
  const BoundsTest bounds(start, end);
  for (const RayTargets::Target& target : targets.List()) {
    // The checks run from cheap to dear: a mask, then the bounds, then the owner, then the shape
    // itself.
    if ((target.layers & query.layerMask) == 0) continue;
    btCollisionObject& object = *target.object;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || !bounds.Crosses(*proxy) || !collector.needsCollision(proxy)) continue;
    if (CastAtBox(object, start, end, collector)) continue;
    // When the grid's cast returns false, the object falls through to Bullet's general cast.
    if (target.grid && target.grid->Cast(object, start, end, collector)) continue;
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), object.getWorldTransform(),
                                    collector);
  }
}

RaycastHit MakeHit(const RawHit& raw, const Vector3& origin, const Vector3& direction, float length) {
  RaycastHit hit;
  // The direction has length 1, so the fraction times the length is a distance: 0.25 of 40 is 10.
  hit.distance = raw.fraction * length;
  hit.point = origin + direction * hit.distance;
  hit.normal = raw.normal;
  hit.collider = raw.collider;
  return hit;
}

}  // namespace

bool CastRay(btCollisionWorld& world, const RayTargets& targets, const Ray& ray, const RayQuery& query,
             RaycastHit& hit) {
  Vector3 direction;
  float length;
  if (!Reach(world, ray, query, direction, length)) return false;
  Collector collector(query, false);
  TestTargets(targets, query, ToBt(ray.origin), ToBt(ray.origin + direction * length), collector);
  // On a miss the caller's hit is left as it was.
  if (!collector.closest) return false;
  hit = MakeHit(*collector.closest, ray.origin, direction, length);
  return true;
}

void CastRayAll(btCollisionWorld& world, const RayTargets& targets, const Ray& ray, const RayQuery& query,
                std::vector<RaycastHit>& hits) {
  // Cleared before the ray is checked, so a refused query also leaves an empty list.
  hits.clear();
  Vector3 direction;
  float length;
  if (!Reach(world, ray, query, direction, length)) return;
  Collector collector(query, true);
  TestTargets(targets, query, ToBt(ray.origin), ToBt(ray.origin + direction * length), collector);
  auto& raw = collector.hits;
  // Nearest first. Equal fractions are ordered by the colliders' serials, so ties do not depend on
  // the order in which targets were tested.
  std::stable_sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->Serial() < b.collider->Serial();
  });
  for (const RawHit& h : raw) {
    // A mesh can be hit on several triangles. As the list is sorted, the first hit per collider is
    // its nearest: hits at 0.2 and 0.6 on one collider leave just 0.2.
    const bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& x) { return x.collider == h.collider; });
    if (!seen) hits.push_back(MakeHit(h, ray.origin, direction, length));
  }
}

}  // namespace engine
