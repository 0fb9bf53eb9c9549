#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/car_model.h"
#include "data/goal.h"
#include "data/menu_button_color.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The shared menu sprites, made once from its template under the persistent anchor and kept
// for the whole run. The menus and the race loading screen take their icons from here.
class SpriteManager : public engine::Behaviour {
 public:
  static void DeclareType();

  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr const char* templatePath = "Prefabs/SpriteManager";

  // The catalogue, made on first use (or again once its object was destroyed); none only when
  // the template cannot be made.
  static SpriteManager* Instance();

  SpriteRef menuSquareButtonGreen, menuSquareButtonGray;
  SpriteRef menuVipDark, menuGoldDark, menuVipLight, menuGoldLight;
  SpriteRef menuLightGreen, menuLightRed;
  SpriteRef menuTrophyIconGold, menuTrophyIconSilver, menuTrophyIconBronze, menuTrophyIconNone;
  SpriteRef menuIconLockedLight, menuIconPlayLight, menuLightClock, menuLightBuy;
  SpriteRef menuButtonLongGreen, menuButtonLongYellow, menuButtonLongGray;
  SpriteRef modePicClassic, modePicDuel, modePicCheckpoints, modePicElimination;
  SpriteRef modePicDestruction, mapPicDebug, menuWrenchLight, menuPlusLight, menuStarDark, menuStarLight;
  SpriteRef menuLightOrange, menuIconLockedDark;
  std::vector<SpriteRef> modeSprites;
  SpriteRef defaultSprite;
  // Map pictures by `MapData::picID`.
  std::vector<SpriteRef> otherSprites;

  SpriteRef GetTrophyIcon(GoalTrophy trophy) const;
  // Green, yellow and gray have their own underlays; the colours without one read as gray.
  SpriteRef GetLongButton(MenuButtonColor color) const;
  SpriteRef GetSpriteByID(int id) const;
  // A copy of the sprite at that resource path, or of the default sprite (with a warning).
  SpriteRef GetSpriteByPath(const std::string& spritePath) const;
  SpriteRef GetDefaultSpriteClone() const;
  // The catalogue has no car pictures.
  SpriteRef GetCarSprite(CarModel carModel) const;

  static void ResetInstance() { instance.Reset(); }

 private:
  static engine::Ref<SpriteManager> instance;
  static SpriteRef Clone(const SpriteRef& sprite);
};
