/*
 * Checks the shared sprite catalogue: it is created on first use, survives a scene change, and
 * answers each failed lookup with a usable picture. Every test starts its own engine and drops the
 * catalogue afterwards, so log counts and pointers belong to one test alone.
 */
#include <gtest/gtest.h>

#include "data/goal.h"
#include "data/sprite_manager.h"
#include "game/setup/game_setup.h"
#include "platform/scenes/scene_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

class SpriteManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The game's types are registered once the engine is up and before the first Instance() call,
    // which builds the catalogue from a template.
    EngineTest::SetUp();
    RegisterGameTypes();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Forgets the instance after the engine has gone. Otherwise the next test would be handed a
    // catalogue that belongs to the engine just torn down.
    SpriteManager::ResetInstance();
  }
  testing_support::LogCapture log;
};

TEST_F(SpriteManagerTest, TheCatalogueIsMadeOnceAndOutlivesSceneChanges) {
  SpriteManager* first = SpriteManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every sprite of the template loads";
  // Loading another scene removes what belongs to the old one, so getting the same pointer back
  // shows that the catalogue is kept apart from the scenes.
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("LoaderPreview"));
  EXPECT_EQ(SpriteManager::Instance(), first);
  for (const auto& sprite : {first->menuGoldDark, first->menuVipLight, first->menuButtonLongYellow,
                             first->modePicElimination, first->defaultSprite, first->menuLightClock}) {
    EXPECT_TRUE(sprite);
  }
  EXPECT_EQ(first->otherSprites.size(), 32u) << "a picture for every map";
}

TEST_F(SpriteManagerTest, TrophiesButtonsAndMapPicturesFallBackSafely) {
  const SpriteManager& sprites = *SpriteManager::Instance();
  EXPECT_EQ(sprites.GetTrophyIcon(GoalTrophy::Gold), sprites.menuTrophyIconGold);
  EXPECT_EQ(sprites.GetTrophyIcon(GoalTrophy::Bronze), sprites.menuTrophyIconBronze);
  EXPECT_EQ(sprites.GetTrophyIcon(GoalTrophy::None), sprites.menuTrophyIconNone);
  // The three valid lookups must be silent, None included. This has to be checked before the
  // unknown value below writes its warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(sprites.GetTrophyIcon(static_cast<GoalTrophy>(9)), sprites.menuTrophyIconNone);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SpriteManager] Requested trophy icon not found: 9"));

  EXPECT_EQ(sprites.GetLongButton(MenuButtonColor::Green), sprites.menuButtonLongGreen);
  EXPECT_EQ(sprites.GetLongButton(MenuButtonColor::Yellow), sprites.menuButtonLongYellow);
  // Green and yellow have long buttons of their own; these four colours share the gray one,
  // without a null result.
  for (MenuButtonColor other : {MenuButtonColor::Violet, MenuButtonColor::Blue, MenuButtonColor::DarkBlue,
                                MenuButtonColor::Red}) {
    EXPECT_EQ(sprites.GetLongButton(other), sprites.menuButtonLongGray);
  }

  EXPECT_EQ(sprites.GetSpriteByID(3), sprites.otherSprites[3]);
  // Ids are indices into otherSprites, and one outside it on either side gives the default sprite.
  EXPECT_EQ(sprites.GetSpriteByID(99), sprites.defaultSprite);
  EXPECT_EQ(sprites.GetSpriteByID(-1), sprites.defaultSprite);

  auto empty = sprites.GetSpriteByPath("");
  ASSERT_TRUE(empty);
  // A failed path lookup returns a new sprite over the default texture, so the pointers differ
  // while the textures match. The id lookup above returns the default sprite itself.
  EXPECT_NE(empty, sprites.defaultSprite) << "a copy, not the catalogue's own";
  EXPECT_EQ(empty->GetTexture(), sprites.defaultSprite->GetTexture());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SpriteManager] Sprite by path:  not found"));
  EXPECT_EQ(sprites.GetCarSprite(CarModel{}), sprites.defaultSprite);
}

}  // namespace
