#include "racing/race/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/ai/register_types.h"
#include "racing/audio/register_types.h"
#include "racing/cameras/register_types.h"
#include "racing/effects/register_types.h"
#include "racing/hud/register_loader.h"
#include "racing/hud/register_types.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_loader_preview.h"
#include "racing/track/register_types.h"
// The controller's fields refer to these.
#include "racing/cameras/follow_camera.h"
#include "racing/hud/ui_control.h"
#include "racing/track/track_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_debug.h"

void RegisterRacingRaceTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  // The parts the race controller refers to come first.
  RegisterRacingAiTypes();
  RegisterRacingEffectTypes();
  RegisterRacingCarAudioTypes();
  RegisterRacingTrackTypes();
  RegisterRacingCameraTypes();
  // The HUD's types declare the touch controls they refer to first.
  RegisterRacingHudTypes();
  RegisterRacingLoaderTypes();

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
  Reflect<RaceLoaderPreview>("RaceLoaderPreview")
      .Base<Behaviour>()
      .Field("chapter", &RaceLoaderPreview::chapter)
      .Field("mode", &RaceLoaderPreview::mode)
      .Field("map", &RaceLoaderPreview::map);
}
