#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class TrackMovingObject;

// On a traffic vehicle's collider (tagged "MovingObjects"): a car that hits it stops the vehicle.
class TrackMovingObjectCollider : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<TrackMovingObject> parent;

  // Lets the vehicle model report its hits on traffic colliders.
  // A car struck `traffic`: the traffic car it belongs to crashes.
  static void CrashOn(engine::Collider& traffic);

  void Crash();
};
