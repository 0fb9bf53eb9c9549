/*
 * Decides once, at Start, whether the barrier stays active: reversed variants 2 and 3 keep it,
 * others switch it off, and without a controller it is left as it was.
 */
#include "racing/track/track1_ramp_collider.h"

#include "platform/reflect/type_registry.h"
#include "racing/track/track_controller.h"

void Track1RampCollider::Start() {
  TrackController* controller = track ? track.Get() : TrackController::instance.Get();
  if (!controller) return;
  gameObject().SetActive(StandsFor(controller->GetCurrentPathVariant(), controller->reverse));
}

void Track1RampCollider::DeclareType() {
  engine::Reflect<Track1RampCollider>("Track1RampCollider").Base<engine::Behaviour>().Field("track", &Track1RampCollider::track);
}
