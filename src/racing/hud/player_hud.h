#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class TrackController;

// Which part of the race asks for the reset-car button.
enum class ResetSourceID { Watcher = 0, Track = 1 };

// The heads-up display of the followed car and the reset-car button.
class PlayerHUD : public engine::Behaviour {
 public:
  static engine::Ref<PlayerHUD> instance;

  bool initialized = false;
  int targetID = 0;
  engine::Ref<TrackController> track;
  // False in a checkpoint run.
  bool shouldShowPosition = true;
  engine::Ref<engine::GameObject> resetButton;
  bool resettableByWatcher = false;
  bool resettableByTrack = false;

  void Init();
  void SetTarget(Car& car);
  void Toggle(bool enable);
  // The button shows while either source asks for it.
  void ToggleResetButton(bool enable, ResetSourceID id);
  // The reset button's action, bound by name.
  void ResetAction();
  // Hooks of the race for the HUD's displays (collected gold, the race progress bar).
  void CollectedGold(int gold);
  // The track's wrong-way warning and a new best lap of the player.
  void ShowWrongWay();
  void HideWrongWay();
  void BestLapAchieved(float time);
  void RacerEliminated(int racerID);
};
