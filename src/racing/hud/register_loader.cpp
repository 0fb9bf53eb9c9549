#include "racing/hud/register_loader.h"

#include "platform/reflect/type_registry.h"
#include "racing/hud/race_loader.h"

void RegisterRacingLoaderTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<RaceLoader>("RaceLoader")
      .Base<Behaviour>()
      .Method("ShowFinished", &RaceLoader::ShowFinished)
      .Routine("Load", &RaceLoader::Load);
}
