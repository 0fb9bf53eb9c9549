/*
 * Times how long the player's car stays below a speed threshold and raises or withdraws the HUD's
 * reset request accordingly. It starts disabled; the race's start event schedules Enable, and from
 * then on Update does the timing. Init must supply the car, or Update does nothing.
 */
#include "racing/hud/player_car_reset_watcher.h"

#include <cmath>

#include "core/extensions/script_extensions.h"
#include "platform/reflect/type_registry.h"
#include "platform/time/game_time.h"
#include "racing/hud/player_hud.h"
#include "racing/session/race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

void PlayerCarResetWatcher::OnCreate() {
  if (RaceSession* race = RaceSession::Current()) race->started.Add(this, &PlayerCarResetWatcher::RaceStarted);
  SetEnabled(false);
}

void PlayerCarResetWatcher::OnDestroy() {
  if (RaceSession* race = RaceSession::Current()) race->started.Remove(this, &PlayerCarResetWatcher::RaceStarted);
}

void PlayerCarResetWatcher::Init(Car* car) {
  playerCar.Reset(car);
  // A null car clears the drivetrain as well, so no stale one is watched.
  playerDt = car ? car->dt : engine::Ref<Drivetrain>();
}

void PlayerCarResetWatcher::RaceStarted() {
  ScriptExtensions::Invoke(this, &PlayerCarResetWatcher::Enable, enableDelay);
}

void PlayerCarResetWatcher::Enable() { SetEnabled(true); }

void PlayerCarResetWatcher::Update() {
  if (!playerCar || !playerDt) return;
  // The request is withdrawn every frame the car moves.
  if (std::fabs(playerDt->velo) >= veloTreshold) {
    // The absolute speed is compared, so reversing at 5 or more also counts as moving. A single
    // such frame restarts the count.
    stoppedTime = 0;
    ToggleShowing(false);
    return;
  }
  stoppedTime += engine::Time::DeltaTime();
  if (stoppedTime < stoppedTimeToShow) return;
  stoppedTime = 0;
  // While the car keeps standing, the count wraps every half second; the flag keeps the request
  // from being sent again.
  if (!isShowingResetButton) ToggleShowing(true);
}

void PlayerCarResetWatcher::ToggleShowing(bool show) {
  isShowingResetButton = show;
  stoppedTime = 0;
  // Only the watcher's own request changes here, so a request by the track survives the
  // withdrawal.
  if (PlayerHUD::instance) PlayerHUD::instance->ToggleResetButton(show, ResetSourceID::Watcher);
}

// Clears local state without telling the HUD. A car that still stands asks again after another
// half second.
void PlayerCarResetWatcher::Reset() {
  stoppedTime = 0;
  isShowingResetButton = false;
}

void PlayerCarResetWatcher::DeclareType() {
  engine::Reflect<PlayerCarResetWatcher>("PlayerCarResetWatcher")
      .Base<engine::Behaviour>()
      .Method("RaceStarted", &PlayerCarResetWatcher::RaceStarted)
      .Method("Enable", &PlayerCarResetWatcher::Enable)
      .Method("Reset", &PlayerCarResetWatcher::Reset);
}
