/*
 * Passes a hit on a traffic collider up to the vehicle that owns it. CrashOn finds the marker at
 * or above the struck collider, and its Crash tells the parent vehicle to stop.
 */
#include "racing/track/track_moving_object_collider.h"

#include "platform/physics/collider.h"
#include "platform/reflect/type_registry.h"
#include "racing/track/track_moving_object.h"

void TrackMovingObjectCollider::CrashOn(engine::Collider& traffic) {
  // The search starts on the collider's own object.
  TrackMovingObjectCollider* marker = traffic.gameObject().GetComponentInParent<TrackMovingObjectCollider>();
  // Colliders with no marker at or above them are ignored.
  if (marker) marker->Crash();
}

void TrackMovingObjectCollider::Crash() {
  // A parent already set is kept; otherwise the first crash looks it up and stores it for later
  // ones.
  if (!parent) parent.Reset(gameObject().GetComponentInParent<TrackMovingObject>());
  if (parent) parent->OnCrash();
}

void TrackMovingObjectCollider::DeclareType() {
  engine::Reflect<TrackMovingObjectCollider>("TrackMovingObjectCollider")
      .Base<engine::Behaviour>()
      .Field("parent", &TrackMovingObjectCollider::parent)
      .Method("Crash", &TrackMovingObjectCollider::Crash);
}
