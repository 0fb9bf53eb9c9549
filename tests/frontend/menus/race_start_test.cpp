/*
 * Follows a race from picking a map to the loading screen, and the menu's return after a race.
 * MapPicked checks the price and opens the car details; CarPicked compares the car's power with
 * the map's, takes the payment and creates RaceData::current. The first fixture loads the menu and
 * prepares a map and a car. The second leaves loading to its tests, because a finished race must
 * be in RaceData::current before the menu starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/car_data.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/popups/popup.h"
#include "platform/scene/world.h"
#include "platform/physics/physics.h"
#include "platform/scenes/scene_manager.h"
#include "racing/hud/race_loader.h"

namespace menu_test {
namespace {

using Stack = std::vector<PaneType>;

class RaceStartTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    ChapterData& chapter = *DataManager::Instance().chapterDataManager[0];
    map = chapter.gameModes[0]->maps[0].get();
    // Filled in by hand, since these tests skip the panes where the player would choose them.
    Menu().chosenChapter = &chapter;
    Menu().chosenGameMode = map->Parent();
    car = Menu().chosenCar;
    ASSERT_NE(car, nullptr);
    // Zero keeps the power check out of the way until a test raises it. The data is changed in
    // place, so each test sets its own price too.
    map->mapAIData.recommendedPower = 0;
  }
  int Popups() const {
    return static_cast<int>(engine::World::Get().FindObjectsOfType<InsufficientFundsPopup>().size());
  }
  void Pick() {
    Menu().MapPicked(map);
    Settle();
  }

  // Points into the data manager's chapters, which own the map.
  MapData* map = nullptr;
  CarData* car = nullptr;
};

TEST_F(RaceStartTest, AMapThePlayerCannotPayForOpensTheInsufficientFundsPopupOnly) {
  // One gold more than the player has is enough to be refused.
  map->costToPlay = Price(PlayerData::Gold() + 1, 0);
  Pick();
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main}) << "no car details for a race that cannot be paid";
}

TEST_F(RaceStartTest, AFreeMapGoesToTheCarAndStartsWithoutSpending) {
  map->costToPlay = Price();
  const int gold = PlayerData::Gold();
  Pick();
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::CarDetails}));
  EXPECT_EQ(Menu().carDetailsPane->Flow(), CarDetailFlow::Race);
  // Exactly the car's power, the edge at which the warning must not yet appear.
  map->mapAIData.recommendedPower = car->GetCurrentPower();
  // False asks for the power check, and true, used further down, means the player chose to play
  // anyway.
  Menu().CarPicked(car, false);
  ASSERT_TRUE(RaceData::current);
  EXPECT_EQ(RaceData::current->map, map);
  EXPECT_EQ(RaceData::current->racers[0].name, "Player");
  EXPECT_TRUE(RaceLoader::instance) << "the loading screen opens over the menu";
  EXPECT_FALSE(MenuControl::inputEnabled);
  EXPECT_EQ(PlayerData::Gold(), gold);
  EXPECT_EQ(Menu().carDetailsPane->InsufficientPowerRequired(), -1) << "equal power is no warning";
  EXPECT_TRUE(log.Contains("Starting race with: "));
}

TEST_F(RaceStartTest, AWeakCarGetsTheWarningAndPlayingAnywayPaysAndStarts) {
  map->costToPlay = Price(10, 0);
  PlayerData::AddGold(100);
  const int gold = PlayerData::Gold();
  Pick();
  // One point above the car's power is the least that brings the warning.
  map->mapAIData.recommendedPower = car->GetCurrentPower() + 1;
  Menu().CarPicked(car, false);
  EXPECT_EQ(Menu().carDetailsPane->InsufficientPowerRequired(), map->mapAIData.recommendedPower)
      << "the window names the power the map asks for";
  EXPECT_FALSE(RaceData::current);
  // The warning alone costs nothing. The price is taken when the race really starts, by the second
  // call.
  EXPECT_EQ(PlayerData::Gold(), gold);
  Menu().CarPicked(car, true);
  ASSERT_TRUE(RaceData::current);
  EXPECT_EQ(PlayerData::Gold(), gold - 10);
}

TEST_F(RaceStartTest, PlayingAnywayRefusesWhenThePriceCanNoLongerBePaid) {
  map->costToPlay = Price(10, 0);
  PlayerData::AddGold(100);
  Pick();
  // The gold went elsewhere while the warning was open.
  ASSERT_TRUE(PlayerData::TrySpendingResources(PlayerData::Gold() - 5, 0));
  // Five gold are left and the price is ten. Picking the map found enough gold, so the price has
  // to be checked again here.
  Menu().CarPicked(car, true);
  EXPECT_FALSE(RaceData::current) << "no race without the entry price";
  EXPECT_FALSE(RaceLoader::instance);
  EXPECT_EQ(PlayerData::Gold(), 5);
  EXPECT_EQ(Popups(), 1);
  // A refused start must leave the menu usable, whereas a real one closes the input.
  EXPECT_TRUE(MenuControl::inputEnabled);
}

class RaceReturnTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }
  MenuControl& Menu() const { return *MenuControl::instance; }
  void LoadMenu() {
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
    Frames(1);
    // Gives the opening pane time to finish its slide before the stack is read.
    Seconds(0.6f);
  }
};

TEST_F(RaceReturnTest, AFinishedCampaignRaceLandsOnTheResultsOverTheModeList) {
  MapData* map = DataManager::Instance().chapterDataManager[0]->gameModes[0]->maps[1].get();
  RaceData::current = std::make_unique<RaceData>(map, RacePlayerData("Player", CarParams{}));
  // Has to happen before LoadMenu(), since the menu picks its first panes from this race as it
  // starts.
  RaceData::current->SetFinished();
  LoadMenu();
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::ChooseMode, PaneType::Results}));
  EXPECT_EQ(Menu().chosenGameMode, map->Parent());
  EXPECT_TRUE(log.Contains("[Menu] Showing top pane: Results"));

  // Stands for the player leaving the results. Where that leads depends on the player's level, so
  // both outcomes are checked below.
  Menu().LeftResults();
  Seconds(0.6f);
  const ChapterData* chapter = map->Parent()->Parent();
  if (chapter->CanUnlockAnyModes(PlayerData::Level())) {
    EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::ChooseMode}));
  } else {
    EXPECT_TRUE(log.Contains("Cant unlock anything"));
    EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::ChooseMode, PaneType::ChooseMap}));
    EXPECT_EQ(Menu().mapPane->focusedPosition, 1) << "the second map (index 1) focuses position 1";
  }
}

TEST_F(RaceReturnTest, AfterADebugRaceTheMenuStartsOnTheMainPane) {
  RaceData::SetDebugRace(2);
  // Finished like the campaign race above, so the different landing comes from its being a debug
  // race.
  RaceData::current->SetFinished();
  LoadMenu();
  EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main});
}

}  // namespace
}  // namespace menu_test
