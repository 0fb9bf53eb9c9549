#include "racing/hud/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/text_mesh.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/countdown.h"
#include "racing/hud/hud_displays.h"
#include "racing/hud/nitro_display.h"
#include "racing/hud/player_car_reset_watcher.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_loading.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/race_notices.h"
#include "racing/hud/race_start_countdown.h"
#include "racing/hud/register_controls.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/nitro.h"

void RegisterRacingHudTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  // The overlay refers to the touch controls and the renderers.
  RegisterRacingControlTypes();

  Reflect<UIControl>("UIControl")
      .Base<Behaviour>()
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
  Reflect<RaceFinishedOverlay>("RaceFinishedOverlay")
      .Base<Behaviour>()
      .Field("overlay", &RaceFinishedOverlay::overlay)
      .Field("endTextDisplay", &RaceFinishedOverlay::endTextDisplay)
      .Field("loading", &RaceFinishedOverlay::loading)
      .Field("raceCompletedPic", &RaceFinishedOverlay::raceCompletedPic);
  Reflect<RaceFinishedLoading>("RaceFinishedLoading").Base<Behaviour>().Field("circle", &RaceFinishedLoading::circle);

  Reflect<PositionDisplay>("PositionDisplay")
      .Base<Behaviour>()
      .Field("display", &PositionDisplay::display)
      .Field("time", &PositionDisplay::time);
  Reflect<LapDisplay>("LapDisplay").Base<Behaviour>().Field("display", &LapDisplay::display);
  Reflect<BestLapTimeDisplay>("BestLapTimeDisplay").Base<Behaviour>().Field("display", &BestLapTimeDisplay::display);
  Reflect<TimeDisplay>("TimeDisplay")
      .Base<Behaviour>()
      .Field("timeDisplay", &TimeDisplay::timeDisplay)
      .Field("bestLapTimeDisplay", &TimeDisplay::bestLapTimeDisplay)
      .Field("canShowBestTime", &TimeDisplay::canShowBestTime);
  Reflect<SpeedDisplay>("SpeedDisplay")
      .Base<Behaviour>()
      .Field("display", &SpeedDisplay::display)
      .Field("unitsDisplay", &SpeedDisplay::unitsDisplay);
  Reflect<NitroDisplay>("NitroDisplay")
      .Base<Behaviour>()
      .Field("bars", &NitroDisplay::bars)
      .Field("barMats", &NitroDisplay::barMats)
      .Field("tankPadding", &NitroDisplay::tankPadding)
      .Field("mat", &NitroDisplay::mat)
      .Field("icon", &NitroDisplay::icon);
  Reflect<HitpointDisplay>("HitpointDisplay").Base<Behaviour>().Field("display", &HitpointDisplay::display);
  Reflect<CollectedGoldDisplay>("CollectedGoldDisplay")
      .Base<Behaviour>()
      .Field("display", &CollectedGoldDisplay::display);
  Reflect<WrongWayDisplay>("WrongWayDisplay")
      .Base<Behaviour>()
      .Field("display", &WrongWayDisplay::display)
      .Method("Tick", &WrongWayDisplay::Tick);
  Reflect<RaceProgressBar>("RaceProgressBar")
      .Base<Behaviour>()
      .Field("xMin", &RaceProgressBar::xMin)
      .Field("xMax", &RaceProgressBar::xMax)
      .Field("racerIndicators", &RaceProgressBar::racerIndicators);
  Reflect<PlayerHUD>("PlayerHUD")
      .Base<Behaviour>()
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

  Reflect<CheckpointNotification>("CheckpointNotification")
      .Base<Behaviour>()
      .Field("display", &CheckpointNotification::display)
      .Method("PlayPop", &CheckpointNotification::PlayPop)
      .Method("PlayHide", &CheckpointNotification::PlayHide)
      .Method("Hide", &CheckpointNotification::Hide);
  Reflect<CheckpointDisplay>("CheckpointDisplay").Base<Behaviour>().Field("display", &CheckpointDisplay::display);
  Reflect<CountdownDisplay>("CountdownDisplay")
      .Base<Behaviour>()
      .Field("display", &CountdownDisplay::display)
      .Method("Tick", &CountdownDisplay::Tick);
  Reflect<CheckpointCountdownDisplay>("CheckpointCountdownDisplay").Base<CountdownDisplay>();
  Reflect<EliminationCountdownDisplay>("EliminationCountdownDisplay").Base<CountdownDisplay>();
  Reflect<TutorialWindow>("TutorialWindow")
      .Base<Behaviour>()
      .Field("group", &TutorialWindow::group)
      .Field("underlay", &TutorialWindow::underlay)
      .Field("steeringPic", &TutorialWindow::steeringPic)
      .Method("ShowFinished", &TutorialWindow::ShowFinished)
      .Method("ButtonPressed", &TutorialWindow::ButtonPressed)
      .Method("Hide", &TutorialWindow::Hide)
      .Method("HideFinished", &TutorialWindow::HideFinished);
  Reflect<RaceStartCountdown>("RaceStartCountdown")
      .Base<Behaviour>()
      .Field("textureOffset", &RaceStartCountdown::textureOffset)
      .Field("seconds", &RaceStartCountdown::seconds)
      .Field("currentSecond", &RaceStartCountdown::currentSecond)
      .Field("lowClip", &RaceStartCountdown::lowClip)
      .Field("highClip", &RaceStartCountdown::highClip)
      .Field("times", &RaceStartCountdown::times)
      .Method("Tick", &RaceStartCountdown::Tick);
  Reflect<Countdown>("Countdown")
      .Base<Behaviour>()
      .Field("display", &Countdown::display)
      .Field("seconds", &Countdown::seconds)
      .Routine("CountdownRoutine", &Countdown::CountdownRoutine);
  Reflect<PlayerCarResetWatcher>("PlayerCarResetWatcher")
      .Base<Behaviour>()
      .Method("RaceStarted", &PlayerCarResetWatcher::RaceStarted)
      .Method("Enable", &PlayerCarResetWatcher::Enable)
      .Method("Reset", &PlayerCarResetWatcher::Reset);
}
