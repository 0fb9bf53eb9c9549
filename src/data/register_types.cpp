#include "data/register_types.h"

#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/design_json.h"
#include "data/sprite_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/register_types.h"

// Design records and named enumerations as component fields. They are read as tolerantly as
// the rest of the design data. A record is written as null, which reads back as "keep what
// it holds": the records are authored, never saved through a scene.
template <typename T>
  requires design::Record<T>
bool ReadField(const engine::Json& json, T& value, engine::LoadContext& context) {
  if (json.is_null()) return true;
  if (!json.is_object()) {
    context.Error("a design record must be a JSON object");
    return false;
  }
  from_json(json, value);
  return true;
}

template <typename T>
  requires design::Record<T>
engine::Json WriteField(const T&, engine::SaveContext&) {
  return nullptr;
}

template <typename E>
  requires std::is_enum_v<E> && requires(E e) { EnumEntries(e); }
bool ReadField(const engine::Json& json, E& value, engine::LoadContext& context) {
  return design::ReadValue(json, value);
}

template <typename E>
  requires std::is_enum_v<E> && requires(E e) { EnumEntries(e); }
engine::Json WriteField(const E& value, engine::SaveContext&) {
  return EnumName(value);
}

namespace {

// The debug map's fields are those of MapData.
template <typename F>
F DebugMapData::*MapField(F MapData::*member) {
  return member;
}

void RegisterDebugMapData() {
  engine::Reflect<DebugMapData>("DebugMapData")
      .Base<engine::Behaviour>()
      .Field("id", MapField(&MapData::id))
      .Field("displayName", MapField(&MapData::displayName))
      .Field("picID", MapField(&MapData::picID))
      .Field("raceType", MapField(&MapData::raceType))
      .Field("goal", MapField(&MapData::goal))
      .Field("unlockable", MapField(&MapData::unlockable))
      .Field("isUnlocked", MapField(&MapData::isUnlocked))
      .Field("levelToUnlock", MapField(&MapData::levelToUnlock))
      .Field("prevTrophysToUnlock", MapField(&MapData::prevTrophysToUnlock))
      .Field("costToUnlock", MapField(&MapData::costToUnlock))
      .Field("cooldownInMinutes", MapField(&MapData::cooldownInMinutes))
      .Field("costToSkipDelay", MapField(&MapData::costToSkipDelay))
      .Field("costToPlay", MapField(&MapData::costToPlay))
      .Field("bonusSet", MapField(&MapData::bonusSet))
      .Field("laps", MapField(&MapData::laps))
      .Field("isReverse", MapField(&MapData::isReverse))
      .Field("track", MapField(&MapData::track))
      .Field("startSetTemplateName", MapField(&MapData::startSetTemplateName))
      .Field("checkpointsTemplateName", MapField(&MapData::checkpointsTemplateName))
      .Field("checkpointTimeout", MapField(&MapData::checkpointTimeout))
      .Field("pathVariant", MapField(&MapData::pathVariant))
      .Field("movingObjectSetTemplateName", MapField(&MapData::movingObjectSetTemplateName))
      .Field("mapAIData", MapField(&MapData::mapAIData))
      .Field("showTutorial", MapField(&MapData::showTutorial));
}

void RegisterSpriteManager() {
  engine::Reflect<SpriteManager>("SpriteManager")
      .Base<engine::Behaviour>()
      .Field("menuSquareButtonGreen", &SpriteManager::menuSquareButtonGreen)
      .Field("menuSquareButtonGray", &SpriteManager::menuSquareButtonGray)
      .Field("menuVipDark", &SpriteManager::menuVipDark)
      .Field("menuGoldDark", &SpriteManager::menuGoldDark)
      .Field("menuVipLight", &SpriteManager::menuVipLight)
      .Field("menuGoldLight", &SpriteManager::menuGoldLight)
      .Field("menuLightGreen", &SpriteManager::menuLightGreen)
      .Field("menuLightRed", &SpriteManager::menuLightRed)
      .Field("menuTrophyIconGold", &SpriteManager::menuTrophyIconGold)
      .Field("menuTrophyIconSilver", &SpriteManager::menuTrophyIconSilver)
      .Field("menuTrophyIconBronze", &SpriteManager::menuTrophyIconBronze)
      .Field("menuTrophyIconNone", &SpriteManager::menuTrophyIconNone)
      .Field("menuIconLockedLight", &SpriteManager::menuIconLockedLight)
      .Field("menuIconPlayLight", &SpriteManager::menuIconPlayLight)
      .Field("menuLightClock", &SpriteManager::menuLightClock)
      .Field("menuLightBuy", &SpriteManager::menuLightBuy)
      .Field("menuButtonLongGreen", &SpriteManager::menuButtonLongGreen)
      .Field("menuButtonLongYellow", &SpriteManager::menuButtonLongYellow)
      .Field("menuButtonLongGray", &SpriteManager::menuButtonLongGray)
      .Field("modePicClassic", &SpriteManager::modePicClassic)
      .Field("modePicDuel", &SpriteManager::modePicDuel)
      .Field("modePicCheckpoints", &SpriteManager::modePicCheckpoints)
      .Field("modePicElimination", &SpriteManager::modePicElimination)
      .Field("modePicDestruction", &SpriteManager::modePicDestruction)
      .Field("mapPicDebug", &SpriteManager::mapPicDebug)
      .Field("menuWrenchLight", &SpriteManager::menuWrenchLight)
      .Field("menuPlusLight", &SpriteManager::menuPlusLight)
      .Field("menuStarDark", &SpriteManager::menuStarDark)
      .Field("menuStarLight", &SpriteManager::menuStarLight)
      .Field("menuLightOrange", &SpriteManager::menuLightOrange)
      .Field("menuIconLockedDark", &SpriteManager::menuIconLockedDark)
      .Field("modeSprites", &SpriteManager::modeSprites)
      .Field("defaultSprite", &SpriteManager::defaultSprite)
      .Field("otherSprites", &SpriteManager::otherSprites);
}

}  // namespace

void RegisterDataTypes() {
  engine::RegisterSceneTypes();
  engine::Reflect<DataManager>("DataManager")
      .Base<engine::Behaviour>()
      .Field("carDataManager", &DataManager::carDataManager)
      .Field("chapterDataManager", &DataManager::chapterDataManager)
      .Field("achievementManager", &DataManager::achievementManager);
  RegisterDebugMapData();
  RegisterSpriteManager();
}
