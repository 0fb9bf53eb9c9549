#include "racing/track/track_starting_locations.h"

#include "core/script_extensions.h"
#include "racing/cameras/follow_camera.h"
#include "racing/hud/ui_control.h"
#include "racing/race/game_controller.h"

void TrackStartingLocations::Init(int racerCount) {
  if (racerCount != 1 || points.size() < 2 || !points[0] || !points[1]) return;
  engine::Transform& first = points[0]->transform();
  first.SetPosition((first.Position() + points[1]->transform().Position()) * 0.5f);
}

void TrackStartingLocations::PlayPreRaceCamera() {
  GameController* game = GameController::instance.Get();
  if (game && game->cam) game->cam->Toggle(false);
  if (game && game->ui) game->ui->ToggleButtonsAndHUD(false);
  PreRaceCameraFinished();
}

void TrackStartingLocations::DisablePreRaceCamera() {
  GameController* game = GameController::instance.Get();
  if (game && game->cam) game->cam->Toggle(true);
  if (game && game->ui) game->ui->ToggleButtonsAndHUD(true);
}

void TrackStartingLocations::PreRaceCameraFinished() {
  if (GameController* game = GameController::instance.Get()) game->PreRaceCinematicFinished();
  ScriptExtensions::Invoke(this, &TrackStartingLocations::Disable, disableDelay);
}

void TrackStartingLocations::Disable() { gameObject().SetActive(false); }
