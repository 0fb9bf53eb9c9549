/*
 * Registers the loading screen by forwarding to RaceLoader's own DeclareType.
 */
#include "racing/hud/register_loader.h"

#include "racing/hud/race_loader.h"

void RegisterRacingLoaderTypes() {
  RaceLoader::DeclareType();

}
