#include "racing/race/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/cameras/follow_camera.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_loading.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/race_loader.h"
#include "racing/hud/ui_control.h"
#include "racing/race/elimination_control.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_start_countdown.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_debug.h"

void RegisterRacingRaceTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<GameController>("GameController")
      .Base<Behaviour>()
      .Field("ui", &GameController::ui)
      .Field("debugPlayerCount", &GameController::debugPlayerCount)
      .Field("cars", &GameController::cars)
      .Field("carDebug", &GameController::carDebug)
      .Field("cam", &GameController::cam)
      .Field("track", &GameController::track)
      .Field("forceDebugRace", &GameController::forceDebugRace)
      .Method("TutorialHidden", &GameController::TutorialHidden)
      .Method("StartRace", &GameController::StartRace)
      .Method("ForceFinishRace", &GameController::ForceFinishRace)
      .Method("PreRaceCinematicFinished", &GameController::PreRaceCinematicFinished)
      .Method("Pause", &GameController::Pause)
      .Method("Resume", &GameController::Resume)
      .Method("GoBackToMenu", &GameController::GoBackToMenu);
  Reflect<EliminationControl>("EliminationControl")
      .Base<Behaviour>()
      .Field("eliminationTimers", &EliminationControl::eliminationTimers)
      .Method("FinishEliminationStep", &EliminationControl::FinishEliminationStep);
  Reflect<RaceStartCountdown>("RaceStartCountdown")
      .Base<Behaviour>()
      .Field("lowClip", &RaceStartCountdown::lowClip)
      .Field("highClip", &RaceStartCountdown::highClip)
      .Field("times", &RaceStartCountdown::times)
      .Method("Tick", &RaceStartCountdown::Tick);

  Reflect<TrackController>("TrackController")
      .Base<Behaviour>()
      .Field("startLocations", &TrackController::startLocations)
      .Field("points", &TrackController::points);
  Reflect<TrackStartingLocations>("TrackStartingLocations")
      .Base<Behaviour>()
      .Field("points", &TrackStartingLocations::points)
      .Method("PreRaceCameraFinished", &TrackStartingLocations::PreRaceCameraFinished)
      .Method("Disable", &TrackStartingLocations::Disable);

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
  Reflect<RaceLoader>("RaceLoader")
      .Base<Behaviour>()
      .Method("ShowFinished", &RaceLoader::ShowFinished)
      .Routine("Load", &RaceLoader::Load);

  Reflect<FollowCamera>("FollowCamera")
      .Base<Behaviour>()
      .Field("innerAnchor", &FollowCamera::innerAnchor)
      .Field("camTransform", &FollowCamera::camTransform)
      .Field("basePosition", &FollowCamera::basePosition);
}
