/*
 * Registers the placement type and its driving direction with reflection, so the flag is reachable
 * by name.
 */
#include "racing/track/track_moving_object_placement.h"

#include "platform/reflect/type_registry.h"

void TrackMovingObjectPlacement::DeclareType() {
  engine::Reflect<TrackMovingObjectPlacement>("TrackMovingObjectPlacement")
      .Base<engine::Behaviour>()
      .Field("forward", &TrackMovingObjectPlacement::forward);
}
