/*
 * Hands out shared menu sprites from one lazily spawned object. The static reference holds that
 * object; a GlobalState sign-up clears it, after which the next call to Instance() spawns another.
 * Lookups by enum or index return the shared sprite pointers themselves and fall back to a fixed
 * choice when nothing matches. The lookup by path and the default-clone call build a new Sprite
 * instead, which a caller may change without touching the shared one.
 */
#include "data/sprite_manager.h"

#include "core/extensions/creation_helper.h"
#include "core/extensions/persistent_anchor.h"
#include "data/enum_names.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

engine::Ref<SpriteManager> SpriteManager::instance;

namespace {
// Signing up happens during static initialisation, so the hook is in place before the first
// Instance() call made at run time.
const engine::GlobalState::SignUp reset([] { SpriteManager::ResetInstance(); });
}  // namespace

SpriteManager* SpriteManager::Instance() {
  if (!instance) {
    // If the spawn gives null the reference stays empty, so this call returns null and the next
    // one tries again; callers have to check the result.
    instance.Reset(CreationHelper::SpawnLocal<SpriteManager>(templatePath, PersistentAnchor::Get(),
                                                             engine::Vector3(0.0f)));
  }
  return instance.Get();
}

SpriteManager::SpriteRef SpriteManager::GetTrophyIcon(GoalTrophy trophy) const {
  // There is no default case, so a compiler that checks enum switches can point out a trophy added
  // later without an icon.
  switch (trophy) {
    case GoalTrophy::Bronze: return menuTrophyIconBronze;
    case GoalTrophy::Silver: return menuTrophyIconSilver;
    case GoalTrophy::Gold: return menuTrophyIconGold;
    case GoalTrophy::None: return menuTrophyIconNone;
  }
  // Reached when the value is none of the four enumerators, for example a stored number cast to
  // GoalTrophy. It is logged as a plain int because it has no name.
  engine::Log::Warning(engine::Str("[SpriteManager] Requested trophy icon not found: ", static_cast<int>(trophy)));
  return menuTrophyIconNone;
}

SpriteManager::SpriteRef SpriteManager::GetLongButton(MenuButtonColor color) const {
  switch (color) {
    case MenuButtonColor::Green: return menuButtonLongGreen;
    case MenuButtonColor::Yellow: return menuButtonLongYellow;
    default: return menuButtonLongGray;
  }
}

SpriteManager::SpriteRef SpriteManager::GetSpriteByID(int id) const {
  // The sign is tested before the cast, since -1 as size_t would become a huge index. With three
  // entries, id 2 is looked up while 3 and -1 give the default sprite; an id whose slot is empty
  // gives the default too.
  if (id >= 0 && id < static_cast<int>(otherSprites.size()) && otherSprites[static_cast<size_t>(id)]) {
    return otherSprites[static_cast<size_t>(id)];
  }
  return defaultSprite;
}

// Null in gives null out, so GetDefaultSpriteClone() returns null when no default sprite is set.
SpriteManager::SpriteRef SpriteManager::Clone(const SpriteRef& sprite) {
  if (!sprite) return nullptr;
  return std::make_shared<engine::Sprite>(sprite->GetTexture(), sprite->PixelRect(), sprite->Pivot(),
                                          sprite->PixelsPerUnit(), sprite->Name());
}

SpriteManager::SpriteRef SpriteManager::GetSpriteByPath(const std::string& spritePath) const {
  // Only a loaded copy is handed out, so the resource cache is not kept alive by callers.
  if (!spritePath.empty()) {
    // The loaded handle lives just for this statement; the caller gets the clone and the handle is
    // released on return. An empty path skips the load but still logs the warning below.
    if (auto loaded = engine::LoadSprite(spritePath)) return Clone(loaded);
  }
  engine::Log::Warning(engine::Str("[SpriteManager] Sprite by path: ", spritePath, " not found"));
  return GetDefaultSpriteClone();
}

SpriteManager::SpriteRef SpriteManager::GetDefaultSpriteClone() const { return Clone(defaultSprite); }

SpriteManager::SpriteRef SpriteManager::GetCarSprite(CarModel carModel) const {
  // The model affects just this log line. What is returned is the shared default itself, not a
  // clone, so a change made to it shows wherever the default is used.
  engine::Log::Info(engine::Str("[CarDisplay] Pic not found for: ", EnumName(carModel)));
  return defaultSprite;
}

// Every public sprite member is listed here, and the string is the name it is reached by. Renaming
// a member in code is harmless while its string stays; changing the string cuts off data that uses
// the old name.
void SpriteManager::DeclareType() {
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
