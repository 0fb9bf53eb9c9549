#include "racing/track/cinematic_camera.h"

#include "platform/reflect/type_registry.h"
#include "racing/track/track_starting_locations.h"

void CinematicCamera::PreRaceCinematicFinished() {
  if (!startLocs) startLocs.Reset(gameObject().GetComponentInParent<TrackStartingLocations>());
  if (startLocs) startLocs->PreRaceCameraFinished();
}

void CinematicCamera::DeclareType() {
  engine::Reflect<CinematicCamera>("CinematicCamera")
      .Base<engine::Behaviour>()
      .Field("startLocs", &CinematicCamera::startLocs)
      .Method("PreRaceCinematicFinished", &CinematicCamera::PreRaceCinematicFinished);
}
