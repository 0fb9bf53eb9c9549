/*
 * Plays one whole round of the campaign through the real menus: main pane, chapter, mode, map,
 * car, race, results, claim, then the rewards and achievements panes. Taps move the menu along,
 * while the test compares the panes with the shared game data, the player's profile and the
 * key-value store. The race runs on autopilot in game time and is not drawn. Balances and the
 * stored record are read before the step that changes them, so the order of the stages matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_shot_fixture.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/map_rewards_pane.h"
#include "data/sprite_manager.h"
#include "platform/render/sprite_renderer.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/results_pane.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "racing/race/race_switches.h"

namespace menu_test {
namespace {

using Stack = std::vector<PaneType>;

// Drawn in a real window under a display (xvfb-run), offscreen otherwise.
class CampaignLoopTest : public MenuShotTest {
 protected:
  void SetUp() override {
    MenuShotTest::SetUp();
    DrawWhenAsked(testing_support::DrawIn::WindowUnderDisplay);
  }

  void TearDown() override {
    // The switches are global, so an autopilot left on would also drive the races of later tests.
    RaceSwitches::Clear();
    MenuShotTest::TearDown();
  }

  // A pane hides and the next shows, each sliding for up to half a second.
  void Go(const std::string& path) {
    Tap(path);
    // Tap has already waited once. The second wait covers a pane change that begins late, giving
    // 2.2 seconds in all.
    Settle();
  }

  // For cards built from data, which the test holds as objects and not as scene paths.
  void TapObject(engine::GameObject& object) {
    const engine::Vector3 p = MenuCamera().WorldToScreenPoint(object.transform().Position());
    TapAt(engine::Vector2(p.x, p.y));
    Settle();
    Settle();
  }

  // Game time runs until the menu scene is back with its controller, at most `limit` seconds.
  bool RunUntilMenuIsBack(float limit) {
    for (float t = 0.0f; t < limit; t += 1.0f) {
      Seconds(1.0f);
      // The scene name alone is not enough: the controller must also exist, because the caller
      // uses the menu right away.
      if (engine::SceneManager::Get().ActiveSceneName() == "Menu" && MenuControl::instance) return true;
    }
    return false;
  }

  // Counts lines where log.Contains would just say yes or no. A count of 1 is what shows that a
  // reward was not claimed twice.
  int LinesWith(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  // Reads what is really in the store, to set against what the data in memory would save.
  static std::string Stored(const std::string& key) { return engine::Store::Get().GetString(key); }
};

TEST_F(CampaignLoopTest, APlayerWalksTheCampaignToARaceAndClaimsItsRewardOnce) {
  // Must be set before the race starts. The test sends no input during the race, so nothing else
  // would bring the player's car to the finish.
  RaceSwitches::autopilot = true;
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Main);

  Shot("01_main");
  Go("Menu/Panes/Main/PlayBar/Play");
  Shot("02_modes_first");
  // Play opens the last chapter's modes; the player goes to the chapters and picks it again.
  if (Menu().GetCurrentPaneType() == PaneType::ChooseMode) Go("Menu/Panes/ChooseMode/Chapters");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseChapter);
  Shot("03_chapters");
  Go("Menu/Panes/ChooseChapter/List/Chapter0");
  Shot("04_modes");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMode);

  GameModePane& modes = *Menu().gameModePane;
  ASSERT_FALSE(modes.displays.empty());
  // The mode and the map below are kept by pointer across the race. They belong to the game data
  // and not to the scene, so they remain valid when the menu scene is loaded again.
  GameModeData* mode = modes.displays[0]->data;
  ASSERT_TRUE(mode->isUnlocked);
  TapObject(modes.displays[0]->gameObject());
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMap);
  Shot("05_maps");
  EXPECT_EQ(Menu().chosenGameMode, mode);

  MapPane& maps = *Menu().mapPane;
  ASSERT_FALSE(maps.mapDisplays.empty());
  MapData* map = maps.mapDisplays[0]->data;
  ASSERT_TRUE(map->isUnlocked) << "the first map unlocks itself when the list shows";
  TapObject(maps.mapDisplays[0]->gameObject());
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);
  Shot("06_car");

  const std::string modeKey = mode->GetPrefsKey();
  // Taken before the race, so that a change found later can be put down to the race and its claim.
  const std::string modeRecordBefore = Stored(modeKey);
  Go("Menu/Panes/CarDetails/BottomBar/Play");
  ASSERT_TRUE(RaceData::current) << "the race button starts the race";
  EXPECT_EQ(RaceData::current->map, map);

  // The race itself is not drawn: the software renderer would take minutes over it.
  drawing.Leave();
  // The limit is 900 seconds of game time, which is also at most 900 checks, one after each
  // second.
  ASSERT_TRUE(RunUntilMenuIsBack(900.0f)) << "the race ends in the menu";
  drawing.Join();
  Settle();
  Shot("07_results");
  // The results lie over the mode list, not over the map list and car pane the player came
  // through.
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::ChooseMode, PaneType::Results}));
  ASSERT_TRUE(RaceData::IsCurrentFinished());
  EXPECT_FALSE(RaceData::current->isRewardCollected);

  // Looked up after the return, because the menu scene and its panes have been created anew.
  auto& results = *dynamic_cast<ResultsPane*>(Menu().resultsPane.Get());
  ASSERT_TRUE(results.gameObject().ActiveSelf());
  const RaceData& race = *RaceData::current;
  // The number of rows is fixed and the number of racers is not: with four racers, rows 0 to 3 are
  // shown and the rest are hidden.
  for (int row = 0; row < static_cast<int>(results.resultItems.size()); ++row) {
    EXPECT_EQ(results.resultItems[row]->gameObject().ActiveSelf(), row < race.RacerCount()) << "row " << row;
  }
  const Reward reward = race.GetTotalReward();
  EXPECT_EQ(results.reward, reward);

  // Has to be read before Continue, since the claim changes all of these.
  const int gold = PlayerData::Gold(), vip = PlayerData::Vip(), xpBefore = PlayerData::Xp();
  const int levelBefore = PlayerData::Level();
  const GoalTrophy trophyBefore = map->goal.GetTrophy();

  Go("Menu/Panes/Results/Continue");
  EXPECT_TRUE(results.rewardsClaimed);
  EXPECT_TRUE(log.Contains("RESULT SCREEN BACK: False"));
  EXPECT_EQ(LinesWith("[ResultPane] Reward claimed:(gold/vip/exp) " + std::to_string(reward.Gold()) + "/" +
                      std::to_string(reward.Vip()) + "/" + std::to_string(reward.Exp())),
            1);
  EXPECT_EQ(PlayerData::Gold(), gold + reward.Gold());
  EXPECT_EQ(PlayerData::Vip(), vip + reward.Vip());
  // Experience can be compared directly just while the level stays the same. After a level up the
  // test checks the level alone.
  if (PlayerData::Level() == levelBefore) {
    EXPECT_EQ(PlayerData::Xp(), xpBefore + reward.Exp());
  } else {
    EXPECT_GT(PlayerData::Level(), levelBefore);
  }
  EXPECT_EQ(Stored("Player"), PlayerData::GetSaveString()) << "the profile is stored with the reward";
  EXPECT_TRUE(RaceData::current->isRewardCollected);
  // The trophy may stay as it was after a poor race, but the claim must not lower it.
  EXPECT_GE(map->goal.GetTrophy(), trophyBefore);
  bool reachedStep = false;
  for (const auto& step : map->goal.steps) reachedStep = reachedStep || step.completed;
  // With a low place no goal step is completed, and then the stored record need not differ from
  // the earlier one.
  if (reachedStep) {
    EXPECT_NE(Stored(modeKey), modeRecordBefore) << "the mode's record holds the completed goal step";
  }
  EXPECT_EQ(Stored(modeKey), mode->GetSaveString());
  // A cooldown starts for maps that define one; a length of 0 means the map can be raced again at
  // once.
  EXPECT_EQ(map->HasCooldown(), map->cooldownInMinutes > 0.0f);

  // The menu left the results by the rule: a mode that can now unlock sends the player to
  // the mode list, else back to the map list.
  Shot("08_after_results");
  const bool toModes = log.Contains("Can unlock something");
  // Comparing the two answers for inequality demands exactly one of the messages, so neither both
  // nor none passes.
  EXPECT_NE(toModes, log.Contains("Cant unlock anything"));
  EXPECT_EQ(Menu().StackTypes(), toModes ? (Stack{PaneType::Main, PaneType::ChooseMode})
                                         : (Stack{PaneType::Main, PaneType::ChooseMode, PaneType::ChooseMap}));

  // A late continue or back after the claim pays nothing more.
  results.ContinueAction();
  results.Back();
  EXPECT_EQ(LinesWith("[ResultPane] Reward claimed"), 1);
  EXPECT_EQ(PlayerData::Gold(), gold + reward.Gold());

  // The rewards of the mode's maps, then the achievements from the main pane.
  if (toModes) TapObject(modes.displays[0]->gameObject());
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMap);
  Go("Menu/Panes/ChooseMap/Rewards");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Rewards);
  Shot("09_rewards");
  const MapRewardsPane& rewards = *Menu().mapRewardsPane;
  // One group per map of the mode, and in it one display per goal step, both in the order of the
  // data.
  ASSERT_EQ(rewards.groupDisplays.size(), mode->maps.size());
  EXPECT_EQ(rewards.groupDisplays[0]->displays.size(), map->goal.steps.size());
  for (size_t i = 0; i < map->goal.steps.size(); ++i) {
    const bool done = map->goal.steps[i].completed;
    const auto& light = rewards.groupDisplays[0]->displays[i]->statusIcon->sprite;
    EXPECT_EQ(light, done ? SpriteManager::Instance()->menuLightGreen : SpriteManager::Instance()->menuLightRed)
        << "step " << i;
  }

  // The number of panes on the stack depends on the route taken above, so back is pressed until
  // the main pane shows instead of a fixed number of times.
  while (Menu().GetCurrentPaneType() != PaneType::Main) {
    PressBack();
    Settle();
  }
  Go("Menu/Panes/Main/PlayBar/Achievements");
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Achievements);
  Shot("10_achievements");
}

}  // namespace
}  // namespace menu_test
