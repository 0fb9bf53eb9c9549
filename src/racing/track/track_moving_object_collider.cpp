#include "racing/track/track_moving_object_collider.h"

#include "platform/physics/collider.h"
#include "racing/track/track_moving_object.h"

void TrackMovingObjectCollider::CrashOn(engine::Collider& traffic) {
  // The search starts on the collider's own object.
  TrackMovingObjectCollider* marker = traffic.gameObject().GetComponentInParent<TrackMovingObjectCollider>();
  if (marker) marker->Crash();
}

void TrackMovingObjectCollider::Crash() {
  if (!parent) parent.Reset(gameObject().GetComponentInParent<TrackMovingObject>());
  if (parent) parent->OnCrash();
}
