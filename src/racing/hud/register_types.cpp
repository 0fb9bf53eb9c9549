#include "racing/hud/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_loading.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/ui_control.h"
#include "racing/race/race_start_countdown.h"

void RegisterRacingHudTypes() {
  using engine::Behaviour;
  using engine::Reflect;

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
      .Method("MenuAction", &UIControl::MenuAction);
  Reflect<RaceFinishedOverlay>("RaceFinishedOverlay")
      .Base<Behaviour>()
      .Field("overlay", &RaceFinishedOverlay::overlay)
      .Field("endTextDisplay", &RaceFinishedOverlay::endTextDisplay)
      .Field("loading", &RaceFinishedOverlay::loading)
      .Field("raceCompletedPic", &RaceFinishedOverlay::raceCompletedPic);
  Reflect<RaceFinishedLoading>("RaceFinishedLoading").Base<Behaviour>().Field("circle", &RaceFinishedLoading::circle);
  Reflect<PlayerHUD>("PlayerHUD")
      .Base<Behaviour>()
      .Field("resetButton", &PlayerHUD::resetButton)
      .Method("ResetAction", &PlayerHUD::ResetAction);
}
