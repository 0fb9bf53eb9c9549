// A new player's first session, end to end through the real input path: the boot, the birth
// date, the menu, the first map in the first car, a race under the autopilot, the results and
// their reward, the shop's free video and its 3 VIP. With VELMO_BOOT_SHOTS naming a folder each
// step is drawn (offscreen, or in a window under a display) and written there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ads/mock/mock_ad.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/results_pane.h"
#include "frontend/menus/shop_pane.h"
#include "frontend/menus/shop_purchased_window.h"
#include "frontend/popups/window.h"
#include "frontend/startup/boot_fixture.h"
#include "platform/app/platform_systems.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "racing/race/race_switches.h"
#include "support/drawing.h"

namespace boot_test {
namespace {

class FirstSessionTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    const char* dir = std::getenv("VELMO_BOOT_SHOTS");
    shotDir = dir ? dir : "";
    if (!shotDir.empty()) testing_support::OffscreenWithoutDisplay();
    // The game's own systems: input, the debug GUI's feed (the mock ads' buttons), downloads,
    // physics, tweens and, for the pictures, rendering.
    const bool window = !shotDir.empty() && std::getenv("DISPLAY");
    engine::StartPlatformSystems(!window, !shotDir.empty());
    drawing = !shotDir.empty() && engine::RenderSystem::Get().HasGpu();
    SetScreen(1280, 720);
    RaceSwitches::autopilot = true;
  }
  void TearDown() override {
    RaceSwitches::Clear();
    engine::StopPlatformSystems();
    BootTest::TearDown();
  }

  void Shot(const std::string& name) {
    if (!drawing) return;
    Frames(1);
    EXPECT_TRUE(engine::RenderSystem::Get().SaveScreenshot(shotDir + "/" + name + ".png"));
  }
  // The software renderer would take minutes over the race.
  void Drawing(bool on) {
    if (!drawing) return;
    if (on) {
      engine::World::Get().AddSystem(&engine::RenderSystem::Get());
    } else {
      engine::World::Get().RemoveSystem(&engine::RenderSystem::Get());
    }
  }

  static engine::Camera& MenuCamera() { return *Object("MenuCamera")->GetComponent<engine::Camera>(); }
  static void TapObject(engine::GameObject& object) {
    const engine::Vector3 p = MenuCamera().WorldToScreenPoint(object.transform().Position());
    TapAt(engine::Vector2(p.x, p.y));
    Settle();
  }
  static void Tap(const std::string& path) {
    engine::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    TapObject(*object);
  }
  // A pane slides out and the next slides in, each for up to half a second.
  static void Settle() { Seconds(1.2f); }
  static MenuControl& Menu() { return *MenuControl::instance; }
  // A mock ad's button, by its place on the screen (from the top-left, as the ad lays it out).
  static void TapScreen(float x, float y) {
    TapAt(engine::Vector2(x, static_cast<float>(engine::Screen::Height()) - y));
    Frames(2);
  }
  static size_t MockAds() { return engine::World::Get().FindObjectsOfType<MockAd>().size(); }
  // An in-game interstitial or the level-up window may come over the menu; the player closes them.
  void CloseWhatCovers() {
    for (int i = 0; i < 3 && MockAds() > 0; ++i) TapScreen(640.0f, 360.0f);
    if (Menu().levelUpWindow && Menu().levelUpWindow->IsActive()) Tap("Menu/Windows/LevelUpWindow/GREAT");
  }

  std::string shotDir;
  bool drawing = false;
};

TEST_F(FirstSessionTest, ANewPlayerGivesABirthDateRacesClaimsTheRewardAndWatchesAVideoForThreeVip) {
  OnlineRefused();  // the network is up, but no server answers: the game goes on by itself
  const int gold0 = PlayerData::Gold(), vip0 = PlayerData::Vip(), xp0 = PlayerData::Xp();
  StartBoot();
  Shot("01_boot");
  ASSERT_TRUE(RunUntil(ConsentShown, 30.0f));
  ASSERT_TRUE(BirthDateWindowShown());
  Shot("02_birth_date");
  GiveBirthDate();
  ASSERT_TRUE(RunUntil(InMenu, 30.0f));
  CloseEntryAd();
  Settle();
  Shot("03_menu");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Main);

  Tap("Menu/Panes/Main/PlayBar/Play");
  if (Menu().GetCurrentPaneType() == PaneType::ChooseMode) Tap("Menu/Panes/ChooseMode/Chapters");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseChapter);
  Tap("Menu/Panes/ChooseChapter/List/Chapter0");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMode);
  GameModePane& modes = *Menu().gameModePane;
  ASSERT_FALSE(modes.displays.empty());
  GameModeData* mode = modes.displays[0]->data;
  TapObject(modes.displays[0]->gameObject());
  Settle();
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMap);
  Shot("04_maps");
  MapPane& maps = *Menu().mapPane;
  ASSERT_FALSE(maps.mapDisplays.empty());
  MapData* map = maps.mapDisplays[0]->data;
  TapObject(maps.mapDisplays[0]->gameObject());
  Settle();
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);
  EXPECT_EQ(Menu().chosenCar, (*Menu().carDatas)[0]) << "the first car";
  Shot("05_car");
  Tap("Menu/Panes/CarDetails/BottomBar/Play");
  ASSERT_TRUE(RaceData::current);
  EXPECT_EQ(RaceData::current->map, map);

  Drawing(false);
  bool back = false;
  for (int second = 0; second < 900 && !back; ++second) {
    Seconds(1.0f);
    back = engine::SceneManager::Get().ActiveSceneName() == "Menu" && MenuControl::instance;
  }
  ASSERT_TRUE(back) << "the race ends in the menu";
  Drawing(true);
  Settle();
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Results);
  Shot("06_results");
  const Reward reward = RaceData::current->GetTotalReward();
  Tap("Menu/Panes/Results/Continue");
  CloseWhatCovers();
  Settle();
  EXPECT_TRUE(RaceData::current->isRewardCollected);
  Shot("07_reward_claimed");

  while (Menu().GetCurrentPaneType() != PaneType::Main) {
    PressBack();
    Settle();
  }
  Tap("Menu/Panes/Main/PlayBar/Shop");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Shop);
  Shot("08_shop");
  const int vipBeforeVideo = PlayerData::Vip();
  Tap("Menu/Panes/Shop/Anchor/FreePack/Watch");
  ASSERT_EQ(MockAds(), 1u) << "the mock rewarded video covers the game";
  Shot("09_video");
  TapScreen(320.0f, 72.0f);  // "Success", the top-left button of the mock video
  Frames(3);
  EXPECT_EQ(MockAds(), 0u);
  EXPECT_EQ(PlayerData::Vip(), vipBeforeVideo + 3);
  auto& shop = *dynamic_cast<ShopPane*>(Menu().shopPane.Get());
  ASSERT_TRUE(shop.purchasedWindow->IsActive());
  EXPECT_EQ(shop.purchasedWindow->rewardDisplay->text, "3");
  Seconds(1.2f);
  Shot("10_free_vip");
  Tap("Menu/Windows/ShopPurchasedWindow/Close");

  // What is stored is what this session earned, and nothing else of the profile.
  engine::KeyValueStore& store = engine::Store::Get();
  EXPECT_EQ(PlayerData::Gold(), gold0 + reward.Gold());
  EXPECT_EQ(PlayerData::Vip(), vip0 + reward.Vip() + 3);
  if (PlayerData::Level() == 0) {
    EXPECT_EQ(PlayerData::Xp(), xp0 + reward.Exp());
  }
  EXPECT_EQ(store.GetString("Player"), PlayerData::GetSaveString());
  EXPECT_EQ(store.GetString(mode->GetPrefsKey()), mode->GetSaveString());
  EXPECT_EQ(store.GetInt("GameSession", 0), 1);
  EXPECT_NE(store.GetInt("UserAge", -1), -1);
  EXPECT_TRUE(store.HasKey("quortel"));
}

}  // namespace
}  // namespace boot_test
