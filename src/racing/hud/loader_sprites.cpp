/*
 * Builds sprite addresses by joining the atlas path, "#" and a sprite name, and picks that name
 * from the trophy value; Gold, for example, loads "Atlases/Loader#TrophyGold".
 */
#include "racing/hud/loader_sprites.h"

#include <string>

#include "platform/base/log.h"

std::shared_ptr<engine::Sprite> LoaderSprites::Get(const char* name) {
  return engine::LoadSprite(std::string(atlasPath) + "#" + name);
}

std::shared_ptr<engine::Sprite> LoaderSprites::GetTrophyIcon(GoalTrophy trophy) {
  switch (trophy) {
    case GoalTrophy::Gold: return Get("TrophyGold");
    case GoalTrophy::Silver: return Get("TrophySilver");
    case GoalTrophy::Bronze: return Get("TrophyBronze");
    case GoalTrophy::None: return Get("TrophyNone");
  }
  // Each enumerator returned above, so only a number cast to the enum from outside its range gets
  // here.
  engine::Log::Warning(engine::Str("[LoaderSprites] Requested trophy icon not found: ", static_cast<int>(trophy)));
  return Get("TrophyNone");
}
