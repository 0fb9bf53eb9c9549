#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class CheckpointCountdownDisplay;
class CheckpointDisplay;
class CollectedGoldDisplay;
class EliminationCountdownDisplay;
class HitpointDisplay;
class LapDisplay;
class NitroDisplay;
class PositionDisplay;
class RaceProgressBar;
class SpeedDisplay;
class TimeDisplay;
class Timer;
class TrackController;
class WrongWayDisplay;

// Which part of the race asks for the reset-car button.
enum class ResetSourceID { Watcher = 0, Track = 1 };

// The heads-up display of the followed car: every frame it feeds the race clock, the track's
// position and lap and the car's speed, nitro and hit points to their displays. It also holds
// the reset-car button.
class PlayerHUD : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<PlayerHUD> instance;

  bool initialized = false;
  engine::Ref<LapDisplay> lapDisplay;
  engine::Ref<PositionDisplay> positionDisplay;
  engine::Ref<TimeDisplay> timeDisplay;
  engine::Ref<NitroDisplay> nitroDisplay;
  engine::Ref<SpeedDisplay> speedDisplay;
  engine::Ref<CollectedGoldDisplay> collectedGoldDisplay;
  engine::Ref<HitpointDisplay> hitpointDisplay;
  engine::Ref<CheckpointDisplay> checkpointDisplay;
  engine::Ref<EliminationCountdownDisplay> eliminationCountdownDisplay;
  engine::Ref<CheckpointCountdownDisplay> checkpointCountdownDisplay;
  engine::Ref<WrongWayDisplay> wrongWayDisplay;
  engine::Ref<RaceProgressBar> raceProgressBar;
  int targetID = 0;
  engine::Ref<Timer> timer;
  engine::Ref<TrackController> track;
  bool minimapEnabled = false;
  engine::Ref<engine::GameObject> minimap;
  // False in a checkpoint run.
  bool shouldShowPosition = true;
  engine::Ref<engine::GameObject> resetButton;
  bool resettableByWatcher = false;
  bool resettableByTrack = false;

  void Init();
  void SetTarget(Car& car);
  void Update() override;
  void Toggle(bool enable);
  // The button shows while either source asks for it.
  void ToggleResetButton(bool enable, ResetSourceID id);
  // The reset button's action, bound by name.
  void ResetAction();
  void CollectedGold(int gold);
  void ShowWrongWay();
  void HideWrongWay();
  // The track's warning: shown with the reset-car button, or both hidden.
  void WrongWayToggled(bool shown);
  // No best-lap time is shown.
  void BestLapAchieved(float time);
  void RacerEliminated(int racerID);

 private:
  void SyncResetButton();
};
