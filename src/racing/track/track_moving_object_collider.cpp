#include "racing/track/track_moving_object_collider.h"

#include "platform/physics/collider.h"
#include "racing/track/track_moving_object.h"
#include "racing/vehicle/car_hooks.h"

namespace {

void CrashTraffic(engine::Collider& traffic) {
  // The search starts on the collider's own object.
  TrackMovingObjectCollider* marker = traffic.gameObject().GetComponentInParent<TrackMovingObjectCollider>();
  if (marker) marker->Crash();
}

}  // namespace

void TrackMovingObjectCollider::RegisterHooks() { CarHooks::crashTraffic = &CrashTraffic; }

void TrackMovingObjectCollider::OnCreate() {
  // Tests clear the car's hooks; traffic in the world always answers them.
  RegisterHooks();
}

void TrackMovingObjectCollider::Crash() {
  if (!parent) parent.Reset(gameObject().GetComponentInParent<TrackMovingObject>());
  if (parent) parent->OnCrash();
}
