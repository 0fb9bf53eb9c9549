#include "racing/track/cinematic_camera.h"

#include "racing/track/track_starting_locations.h"

void CinematicCamera::PreRaceCinematicFinished() {
  if (!startLocs) startLocs.Reset(gameObject().GetComponentInParent<TrackStartingLocations>());
  if (startLocs) startLocs->PreRaceCameraFinished();
}
