#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class ControlButtons;
class PlayerHUD;
class RaceFinishedOverlay;
class RaceStartCountdown;

// The race overlay: start countdown, control buttons, HUD, pause button and window, and the
// race-finished overlay, switched as the race moves through pre-race camera, countdown,
// racing, pause, finish and leaving. The race controller holds it.
class UIControl : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<RaceStartCountdown> countdown;
  engine::Ref<ControlButtons> controlButtons;
  engine::Ref<PlayerHUD> gameStatus;
  engine::Ref<RaceFinishedOverlay> raceFinishedOverlay;
  // The pause button shown while racing.
  engine::Ref<engine::GameObject> menuButton;
  engine::Ref<engine::GameObject> pauseWindow;
  bool raceFinished = false;
  // Off once the player leaves through the pause window.
  bool inputEnabled = true;

  void Init();
  void LateInit();
  void StartCountdown(int seconds);
  void ToggleButtonsAndHUD(bool enable);
  void SetRaceFinishedText(const std::string& text);
  void SetForRaceFinished();
  void TogglePauseWindow(bool enable);
  // Button actions, bound by name.
  void PauseAction();
  void ResumeAction();
  void MenuAction();
  // The back key: pause or resume, unless the overlay's input is off or the race is over.
  void EscapeAction();
};
