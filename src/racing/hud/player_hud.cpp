/*
 * Wires the race's data to the separate display objects. Init looks up the clock and track,
 * subscribes to the track's events and chooses between the position and checkpoint displays.
 * SetTarget hands the followed car's parts to the displays, and Update then polls the clock, track
 * and target each frame. Almost every display is optional and tested before use. The reset button
 * is driven by two independent flags that are merged in one place.
 */
#include "racing/hud/player_hud.h"

#include "core/clock/timer.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/hud/hud_displays.h"
#include "racing/hud/nitro_display.h"
#include "racing/hud/race_notices.h"
#include "racing/session/race_session.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"

// Empty until the first Init, so outside users such as PlayerCarResetWatcher test it before
// calling.
engine::Ref<PlayerHUD> PlayerHUD::instance;

void PlayerHUD::Init() {
  instance.Reset(this);
  timer.Reset(Timer::Instance());
  track = TrackController::instance;
  if (TrackController* known = track.Get()) {
    // Removing before adding keeps one subscription per event when Init runs again; otherwise each
    // event would be handled twice.
    known->wrongWayToggled.Remove(this, &PlayerHUD::WrongWayToggled);
    known->wrongWayToggled.Add(this, &PlayerHUD::WrongWayToggled);
    known->bestLapAchieved.Remove(this, &PlayerHUD::BestLapAchieved);
    known->bestLapAchieved.Add(this, &PlayerHUD::BestLapAchieved);
  }

  // Without a track the HUD still comes up, with one lap and, further down, zero racers.
  const int lapCount = track ? track->lapCount : 1;
  if (lapDisplay) {
    lapDisplay->Init(lapCount);
    if (track && !track->ShouldShowLaps()) lapDisplay->Toggle(false);
  }

  const bool checkpointRun = track && track->raceType == RaceType::Checkpoints;
  // Update reads this flag too, so the hidden position display is not fed during a checkpoint run.
  shouldShowPosition = !checkpointRun;
  if (checkpointRun) {
    if (checkpointDisplay) {
      checkpointDisplay->Init(track->GetTotalCheckpoints());
      checkpointDisplay->Toggle(true);
    }
    if (positionDisplay) positionDisplay->Toggle(false);
  } else {
    if (positionDisplay) {
      positionDisplay->Init(track ? track->racerCount : 0);
      positionDisplay->Toggle(true);
    }
    if (checkpointDisplay) checkpointDisplay->Toggle(false);
  }

  minimapEnabled = false;
  // The minimap lives in the track scene, out of reach of the overlay template's references.
  if (!minimap && MinimapCam::instance) minimap.Reset(&MinimapCam::instance->gameObject());
  // The minimap starts hidden, in line with minimapEnabled.
  if (minimap) minimap->SetActive(false);
  if (eliminationCountdownDisplay) eliminationCountdownDisplay->Init();
  // Requests that came before the HUD was set up (or while it was off) show now.
  SyncResetButton();
  initialized = true;
}

void PlayerHUD::SetTarget(Car& car) {
  // Init may already have been called directly; the flag keeps this from repeating it. It has to
  // come before the targets are set, as it prepares the displays and finds the track.
  if (!initialized) Init();
  // Update asks the track for position and lap by this id, so it must change together with the
  // displays' targets.
  targetID = car.id;
  if (speedDisplay) speedDisplay->SetTarget(car.dt.Get());
  // A car without nitro passes null here, which leaves the gauge with no tanks and an empty fill.
  if (nitroDisplay) nitroDisplay->SetTarget(car.nitro.Get());
  if (hitpointDisplay) hitpointDisplay->SetTarget(&car);
  if (collectedGoldDisplay) collectedGoldDisplay->Refresh();
}

void PlayerHUD::Update() {
  if (timeDisplay && timer) timeDisplay->SetTime(timer->FormattedTime());
  if (nitroDisplay) nitroDisplay->Refresh();
  if (speedDisplay) speedDisplay->Refresh();
  if (hitpointDisplay) hitpointDisplay->Refresh();
  // The clock and the car's own values need no track; position and lap do.
  if (!track) return;
  if (shouldShowPosition && positionDisplay) positionDisplay->Set(track->GetRacerPosition(targetID));
  if (lapDisplay) lapDisplay->Set(track->GetRacerDisplayLap(targetID), false);
}

// Switches the whole object, not single displays. Reset requests made meanwhile are still stored
// in their flags.
void PlayerHUD::Toggle(bool enable) { gameObject().SetActive(enable); }

void PlayerHUD::ToggleResetButton(bool enable, ResetSourceID id) {
  // Each source writes only its own flag. The watcher withdraws its request on every frame the car
  // moves, which would otherwise hide the button during a wrong-way warning.
  if (id == ResetSourceID::Track) {
    resettableByTrack = enable;
  } else {
    resettableByWatcher = enable;
  }
  SyncResetButton();
}

void PlayerHUD::SyncResetButton() {
  // With the track's flag set and the watcher's cleared the button stays; it goes once both are
  // false.
  if (resetButton) resetButton->SetActive(resettableByTrack || resettableByWatcher);
}

void PlayerHUD::ResetAction() {
  // The index is fixed at 0 and does not follow targetID. Without a running race the press does
  // nothing.
  if (RaceSession* race = RaceSession::Current()) race->ResetCar(0);
}

void PlayerHUD::CollectedGold(int gold) {
  if (collectedGoldDisplay) collectedGoldDisplay->AddCollected(gold);
}

void PlayerHUD::RacerEliminated(int racerID) {
  // Takes the racer's id, which the progress bar uses to drop that racer's marker.
  if (raceProgressBar) raceProgressBar->RemoveRacer(racerID);
}

void PlayerHUD::ShowWrongWay() {
  if (wrongWayDisplay) wrongWayDisplay->Toggle(true);
}

void PlayerHUD::HideWrongWay() {
  if (wrongWayDisplay) wrongWayDisplay->Toggle(false);
}

void PlayerHUD::WrongWayToggled(bool shown) {
  if (shown) {
    ShowWrongWay();
  } else {
    HideWrongWay();
  }
  // The warning's end withdraws the track's request, but the button remains if the watcher still
  // wants it.
  ToggleResetButton(shown, ResetSourceID::Track);
}

void PlayerHUD::BestLapAchieved(float) {}

void PlayerHUD::DeclareType() {
  engine::Reflect<PlayerHUD>("PlayerHUD")
      .Base<engine::Behaviour>()
      .Field("lapDisplay", &PlayerHUD::lapDisplay)
      .Field("positionDisplay", &PlayerHUD::positionDisplay)
      .Field("timeDisplay", &PlayerHUD::timeDisplay)
      .Field("nitroDisplay", &PlayerHUD::nitroDisplay)
      .Field("speedDisplay", &PlayerHUD::speedDisplay)
      .Field("collectedGoldDisplay", &PlayerHUD::collectedGoldDisplay)
      .Field("hitpointDisplay", &PlayerHUD::hitpointDisplay)
      .Field("checkpointDisplay", &PlayerHUD::checkpointDisplay)
      .Field("eliminationCountdownDisplay", &PlayerHUD::eliminationCountdownDisplay)
      .Field("checkpointCountdownDisplay", &PlayerHUD::checkpointCountdownDisplay)
      .Field("wrongWayDisplay", &PlayerHUD::wrongWayDisplay)
      .Field("raceProgressBar", &PlayerHUD::raceProgressBar)
      .Field("minimap", &PlayerHUD::minimap)
      .Field("resetButton", &PlayerHUD::resetButton)
      .Method("ResetAction", &PlayerHUD::ResetAction);
}
