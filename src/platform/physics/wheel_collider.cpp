/*
 * Casts one ray per probe and keeps the outcome for callers to ask about later. Enabling adds the
 * wheel to the physics world and disabling takes it out; in between, each Probe replaces the
 * stored contact, which GetGroundHit copies out.
 */
#include "platform/physics/wheel_collider.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit.point = hitPoint_;
  hit.normal = hitNormal_;
  hit.collider = hitCollider_.Get();
  return true;
}

void WheelCollider::OnEnable() { PhysicsWorld::Get().AddWheel(*this); }

void WheelCollider::OnDisable() {
  // The world may already be gone when a wheel is disabled, so it is asked for without assuming
  // that it exists.
  if (PhysicsWorld* world = PhysicsWorld::IfAlive()) world->RemoveWheel(*this);
  grounded_ = false;
  hitCollider_.Reset();
}

void WheelCollider::Probe() {
  PhysicsWorld& world = PhysicsWorld::Get();
  const Transform& node = transform();
  RayQuery query;
  // A negative length counts as 0. The defaults give 0.3 + 0.5 = 0.8; when both are 0 no ray is
  // cast and the wheel is airborne.
  query.maxDistance = std::max(suspensionDistance_, 0.0f) + std::max(radius_, 0.0f);
  query.layerMask = Physics::LayerCollisionMask(gameObject().Layer());
  query.exclude = PhysicsWorld::FindBody(gameObject());
  RaycastHit hit;
  grounded_ = query.maxDistance > 0.0f && world.Raycast(Ray(node.Position(), -node.Up()), query, hit);
  if (grounded_) {
    hitPoint_ = hit.point;
    hitNormal_ = hit.normal;
    hitCollider_.Reset(hit.collider);
  } else {
    hitCollider_.Reset();
  }
}

void WheelCollider::DeclareType() {
  Reflect<WheelCollider>("WheelCollider")
      .Base<Behaviour>()
      .Field("radius", &WheelCollider::radius_)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance_);
}

}  // namespace engine
