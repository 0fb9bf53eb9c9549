#include "racing/hud/player_hud.h"

#include "racing/race/game_controller.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"

engine::Ref<PlayerHUD> PlayerHUD::instance;

void PlayerHUD::Init() {
  instance.Reset(this);
  track = TrackController::instance;
  shouldShowPosition = !(track && track->raceType == RaceType::Checkpoints);
  initialized = true;
}

void PlayerHUD::SetTarget(Car& car) {
  if (!initialized) Init();
  targetID = car.id;
}

void PlayerHUD::Toggle(bool enable) { gameObject().SetActive(enable); }

void PlayerHUD::ToggleResetButton(bool enable, ResetSourceID id) {
  if (id == ResetSourceID::Track) {
    resettableByTrack = enable;
  } else {
    resettableByWatcher = enable;
  }
  if (resetButton) resetButton->SetActive(resettableByTrack || resettableByWatcher);
}

void PlayerHUD::ResetAction() {
  if (GameController::instance) GameController::instance->ResetCar(0);
}

void PlayerHUD::CollectedGold(int) {}

void PlayerHUD::RacerEliminated(int) {}

void PlayerHUD::ShowWrongWay() {}

void PlayerHUD::HideWrongWay() {}

void PlayerHUD::BestLapAchieved(float) {}
