#include "racing/track/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_starting_locations.h"

void RegisterRacingTrackTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<TrackController>("TrackController")
      .Base<Behaviour>()
      .Field("startLocations", &TrackController::startLocations)
      .Field("points", &TrackController::points);
  Reflect<TrackStartingLocations>("TrackStartingLocations")
      .Base<Behaviour>()
      .Field("points", &TrackStartingLocations::points)
      .Method("PreRaceCameraFinished", &TrackStartingLocations::PreRaceCameraFinished)
      .Method("Disable", &TrackStartingLocations::Disable);
}
