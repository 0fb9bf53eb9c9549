/*
 * Switches the parts of the race overlay together, so that buttons, HUD, pause window and finish
 * overlay match the state of the race. Player actions pass through the inputEnabled and
 * raceFinished checks, change the views and then tell the current RaceSession. Each linked part
 * may be empty and is then skipped.
 */
#include "racing/hud/ui_control.h"

#include "data/options.h"
#include "platform/reflect/type_registry.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/race_start_countdown.h"
#include "racing/session/race_session.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An overlay without touch controls (a scene under construction, a test) runs all the same.
void ToggleButtons(const engine::Ref<ControlButtons>& buttons, bool enable) {
  if (buttons) buttons->Toggle(enable);
}

}  // namespace

void UIControl::Init() {
  if (countdown) countdown->Init();
}

void UIControl::LateInit() {
  if (gameStatus) gameStatus->Init();
}

void UIControl::StartCountdown(int seconds) {
  if (countdown) countdown->Play(seconds);
}

void UIControl::ToggleButtonsAndHUD(bool enable) {
  ToggleButtons(controlButtons, enable);
  if (gameStatus) gameStatus->Toggle(enable);
}

void UIControl::SetRaceFinishedText(const std::string& text) {
  if (raceFinishedOverlay) raceFinishedOverlay->SetText(text);
}

// Clears everything that belongs to driving and shows the finish overlay. From here on
// raceFinished makes the pause, resume and escape actions return early.
void UIControl::SetForRaceFinished() {
  SetActive(menuButton, false);
  ToggleButtons(controlButtons, false);
  if (gameStatus) gameStatus->Toggle(false);
  if (raceFinishedOverlay) raceFinishedOverlay->Show(true);
  SetActive(pauseWindow, false);
  raceFinished = true;
}

// The pause window and the driving views are opposites: opening one hides the HUD, the touch
// controls and the pause button, and closing it brings them back.
void UIControl::TogglePauseWindow(bool enable) {
  SetActive(pauseWindow, enable);
  if (gameStatus) gameStatus->Toggle(!enable);
  ToggleButtons(controlButtons, !enable);
  SetActive(menuButton, !enable);
}

void UIControl::PauseAction() {
  // In or after the finish frame the finish overlay stays on top.
  if (!inputEnabled || raceFinished) return;
  TogglePauseWindow(true);
  // Without a current race the window still opens, but there is nothing to pause.
  if (RaceSession* race = RaceSession::Current()) race->Pause();
}

void UIControl::ResumeAction() {
  if (!inputEnabled || raceFinished) return;
  TogglePauseWindow(false);
  // A volume set on the pause window is kept like one set in the menu's options.
  Options::Save();
  if (RaceSession* race = RaceSession::Current()) race->Resume();
}

void UIControl::MenuAction() {
  // A second press while the menu loads changes nothing.
  if (!inputEnabled) return;
  // Switched off before anything else and not switched on again here, so it blocks the pause,
  // resume and escape actions as well. Unlike those, leaving does not check raceFinished.
  inputEnabled = false;
  Options::Save();
  if (RaceSession* race = RaceSession::Current()) race->GoBackToMenu();
  SetActive(pauseWindow, false);
  if (raceFinishedOverlay) raceFinishedOverlay->Show(false);
}

void UIControl::EscapeAction() {
  if (!inputEnabled || raceFinished) return;
  RaceSession* game = RaceSession::Current();
  // The session's own paused state decides, not the window's visibility. With no session the key
  // counts as a pause request.
  if (game && game->isPaused) {
    ResumeAction();
  } else {
    PauseAction();
  }
}

void UIControl::DeclareType() {

  engine::Reflect<UIControl>("UIControl")
      .Base<engine::Behaviour>()
      .Field("countdown", &UIControl::countdown)
      .Field("controlButtons", &UIControl::controlButtons)
      .Field("gameStatus", &UIControl::gameStatus)
      .Field("raceFinishedOverlay", &UIControl::raceFinishedOverlay)
      .Field("menuButton", &UIControl::menuButton)
      .Field("pauseWindow", &UIControl::pauseWindow)
      .Method("PauseAction", &UIControl::PauseAction)
      .Method("ResumeAction", &UIControl::ResumeAction)
      .Method("MenuAction", &UIControl::MenuAction)
      .Method("EscapeAction", &UIControl::EscapeAction);
}
