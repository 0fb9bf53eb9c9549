#include "racing/race/register_types.h"

#include "racing/ai/register_types.h"
#include "racing/audio/register_types.h"
#include "racing/cameras/register_types.h"
#include "racing/effects/register_types.h"
#include "racing/hud/register_loader.h"
#include "racing/hud/register_types.h"
#include "racing/race/game_controller.h"
#include "racing/race/race_loader_preview.h"
#include "racing/track/register_types.h"

void RegisterRacingRaceTypes() {
  // The parts the race controller refers to come first.
  RegisterRacingAiTypes();
  RegisterRacingEffectTypes();
  RegisterRacingCarAudioTypes();
  RegisterRacingTrackTypes();
  RegisterRacingCameraTypes();
  // The HUD's types declare the touch controls they refer to first.
  RegisterRacingHudTypes();
  RegisterRacingLoaderTypes();
  GameController::DeclareType();
  RaceLoaderPreview::DeclareType();
}
