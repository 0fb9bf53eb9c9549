#include "racing/track/cinematic_camera.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/color_grade.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "racing/track/track_starting_locations.h"

// The start grid is the same on every track, the grade is the track's: the fly-by takes the race
// camera's, so the colours do not jump when the race camera takes over.
void CinematicCamera::Start() {
  if (gameObject().GetComponent<engine::ColorGrade>()) return;
  const auto* raceGrade = engine::World::Get().FindObjectOfType<engine::ColorGrade>();
  if (raceGrade && raceGrade->lut) gameObject().AddComponent<engine::ColorGrade>()->lut = raceGrade->lut;
}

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
