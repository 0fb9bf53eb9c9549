#include "racing/hud/register_loader.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "racing/hud/race_loader.h"

void RegisterRacingLoaderTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<RaceLoader>("RaceLoader")
      .Base<Behaviour>()
      .Field("topGroup", &RaceLoader::topGroup)
      .Field("botGroup", &RaceLoader::botGroup)
      .Field("mapNameDisplay", &RaceLoader::mapNameDisplay)
      .Field("mapLapsDisplay", &RaceLoader::mapLapsDisplay)
      .Field("modeDisplay", &RaceLoader::modeDisplay)
      .Field("instructionDisplay", &RaceLoader::instructionDisplay)
      .Field("positionIcon", &RaceLoader::positionIcon)
      .Field("rewardsGroup", &RaceLoader::rewardsGroup)
      .Field("rewardGoldDisplay", &RaceLoader::rewardGoldDisplay)
      .Field("rewardXPDisplay", &RaceLoader::rewardXPDisplay)
      .Field("rewardVipDisplay", &RaceLoader::rewardVipDisplay)
      .Field("bonusGoldDisplay", &RaceLoader::bonusGoldDisplay)
      .Field("bonusXPDisplay", &RaceLoader::bonusXPDisplay)
      .Field("bonusHPDisplay", &RaceLoader::bonusHPDisplay)
      .Field("picDisplay", &RaceLoader::picDisplay)
      .Field("audioClips", &RaceLoader::audioClips)
      .Field("splashes", &RaceLoader::splashes)
      .Field("isVisible", &RaceLoader::isVisible)
      .Field("barTransform", &RaceLoader::barTransform)
      .Method("ShowFinished", &RaceLoader::ShowFinished)
      .Routine("Load", &RaceLoader::Load);

}
