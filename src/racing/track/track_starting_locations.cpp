/*
 * Prepares the start grid and runs the camera flight before the race. Init comes first, because it
 * finds the animator that PlayPreRaceCamera needs. Playing hides the race view and turns the
 * flight camera on; PreRaceCameraFinished tells the race session, turns that camera off and
 * schedules the hiding of the grid. DisablePreRaceCamera only swaps the views, without reporting
 * an end or hiding the grid.
 */
#include "racing/track/track_starting_locations.h"

#include "core/extensions/script_extensions.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "racing/cameras/track_bg_control.h"
#include "racing/session/race_session.h"
#include "racing/track/cinematic_camera.h"

void TrackStartingLocations::Init(int racerCount) {
  // Too few slots is logged but does not stop the set-up: four slots for six racers leave two cars
  // unplaced.
  if (static_cast<int>(points.size()) < racerCount) {
    engine::Log::Error(engine::Str("[Track] The start grid has ", points.size(), " slots for ", racerCount,
                                   " racers; the cars without a slot stay where they are"));
  }
  if (cinematicCamera) {
    cameraAnimator.Reset(cinematicCamera->gameObject().GetComponent<engine::Animator>());
    // The camera's own object is tried first, then its children.
    if (!cameraAnimator) cameraAnimator.Reset(cinematicCamera->gameObject().GetComponentInChildren<engine::Animator>(true));
  }
  if (cameraAnimator) {
    // Speed 0 keeps the flight from running until PlayPreRaceCamera sets it to 1.
    cameraAnimator->speed = 0.0f;
    if (racerCount <= 2 && twoOrLessCarsAnimControl) cameraAnimator->SetController(twoOrLessCarsAnimControl);
  }
  // The midpoint needs two existing slots; without them the lone racer keeps the first slot as
  // authored.
  if (racerCount != 1 || points.size() < 2 || !points[0] || !points[1]) return;
  engine::Transform& first = points[0]->transform();
  // The slot object itself moves, so later readers of the grid get the new place. Slots at x = 0
  // and x = 4 put the first one at x = 2.
  first.SetPosition((first.Position() + points[1]->transform().Position()) * 0.5f);
}

bool TrackStartingLocations::IsCinematicCameraOn() const {
  if (!cinematicCamera) return false;
  const engine::Camera* camera = cinematicCamera->gameObject().GetComponent<engine::Camera>();
  // A camera that is enabled on an inactive object counts as off.
  return camera && camera->IsActiveAndEnabled();
}

void TrackStartingLocations::ToggleCinematicCamera(bool enable) {
  if (!cinematicCamera) return;
  if (engine::Camera* camera = cinematicCamera->gameObject().GetComponent<engine::Camera>()) camera->SetEnabled(enable);
}

void TrackStartingLocations::PlayPreRaceCamera() {
  if (RaceSession* race = RaceSession::Current()) race->ToggleRaceView(false);
  if (!cameraAnimator || !cinematicCamera) {
    // With nothing to play, the end is reported at once, so the race does not wait for a flight
    // that never runs.
    PreRaceCameraFinished();
    return;
  }
  ToggleCinematicCamera(true);
  cameraAnimator->speed = 1.0f;
  if (TrackBGControl* background = TrackBGControl::instance.Get()) {
    if (engine::Camera* camera = cinematicCamera->gameObject().GetComponent<engine::Camera>()) {
      // The track background is given the flight camera, since the race view is off by now.
      background->SetPlayerCamera(*camera);
    }
  }
}

void TrackStartingLocations::DisablePreRaceCamera() {
  ToggleCinematicCamera(false);
  if (RaceSession* race = RaceSession::Current()) race->ToggleRaceView(true);
}

void TrackStartingLocations::PreRaceCameraFinished() {
  // The race view comes back on with the end of the flight.
  if (RaceSession* race = RaceSession::Current()) race->PreRaceCinematicFinished();
  ToggleCinematicCamera(false);
  // The grid goes inactive disableDelay seconds later, not at once.
  ScriptExtensions::Reinvoke(this, &TrackStartingLocations::Disable, disableDelay);
}

void TrackStartingLocations::Disable() { gameObject().SetActive(false); }

void TrackStartingLocations::DeclareType() {
  engine::Reflect<TrackStartingLocations>("TrackStartingLocations")
      .Base<engine::Behaviour>()
      .Field("cinematicCamera", &TrackStartingLocations::cinematicCamera)
      .Field("twoOrLessCarsAnimControl", &TrackStartingLocations::twoOrLessCarsAnimControl)
      .Field("points", &TrackStartingLocations::points)
      .Method("PreRaceCameraFinished", &TrackStartingLocations::PreRaceCameraFinished)
      .Method("Disable", &TrackStartingLocations::Disable);
}
