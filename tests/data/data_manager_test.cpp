/*
 * Runs the data root through launches and shutdowns against an in-memory store with a controllable
 * clock. Launch loads options, then the player, then the root; Quit destroys the root but leaves
 * the store, so a second Launch in the same test acts as a restart. The tests compare what comes
 * back with what was there before, and also cover a missing template and gold counting towards
 * achievements.
 */
#include "data/data_manager.h"

#include "data/options.h"
#include "data/player_data.h"
#include "data_test_support.h"
#include "platform/base/app_paths.h"
#include "platform/store/key_value_store.h"

namespace {

class DataManagerTest : public data_test::DataTest {
 protected:
  // A launch: the early initialisation in its order.
  void Launch() {
    Options::Load();
    PlayerData::Load();
    DataManager::Init();
  }
  void Quit() { DataManager::Destroy(); }
};

TEST_F(DataManagerTest, BuildsTheAuthoredCatalogueAndCampaign) {
  Launch();
  DataManager& root = DataManager::Instance();
  EXPECT_TRUE(DataManager::IsInitialized());
  EXPECT_EQ(root.carDataManager.Count(), 10);
  EXPECT_EQ(root.achievementManager.Count(), 15);
  ASSERT_EQ(root.chapterDataManager.Count(), 1);
  EXPECT_EQ(root.chapterDataManager[0]->ModeCount(), 9);
  // On a fresh store no choice has been recorded, and the first car stands in as the last chosen
  // one.
  EXPECT_EQ(root.carDataManager.LastChosen(), root.carDataManager[0]);
  EXPECT_TRUE(root.carDataManager[0]->isOwned);
  EXPECT_EQ(root.chapterDataManager.DefaultChapterIndex(), 0);
  // Nothing is written by loading.
  EXPECT_EQ(store->saves, 0);
}

TEST_F(DataManagerTest, ProgressSurvivesARestart) {
  Launch();
  PlayerData::Reset();
  PlayerData::AddReward(Reward(5000, 0, 0));
  DataManager& root = DataManager::Instance();
  CarData* car = root.carDataManager[0];
  car->dtData.maxSpeed.StartUpgrade();
  car->SetRemainingPlayerHitpoints(5);
  GameModeData* mode = root.chapterDataManager[0]->gameModes[0].get();
  MapData* map = mode->maps[0].get();
  map->CompleteGoal(1);
  map->StartCooldown();
  // Saved after both map changes, so the trophy and the cooldown are in the record.
  mode->Save();
  root.achievementManager.IncrementNoDamageRaces();
  // Records are taken as text before Quit, because car, mode and map point into the root that Quit
  // destroys.
  const std::string carRecord = car->GetSaveString();
  const std::string modeRecord = mode->GetSaveString();
  Quit();

  // Clears the player state held in memory, so the 5000 gold expected below has to come from the
  // store.
  PlayerData::Reset();
  // The records must match even though ten seconds have passed. That works because a running
  // upgrade is stored as its end time; stored seconds left would have changed.
  Advance(10);
  Launch();
  DataManager& again = DataManager::Instance();
  EXPECT_EQ(PlayerData::Gold(), 5000);
  EXPECT_EQ(again.carDataManager[0]->GetSaveString(), carRecord);
  EXPECT_EQ(again.chapterDataManager[0]->gameModes[0]->GetSaveString(), modeRecord);
  EXPECT_EQ(again.chapterDataManager[0]->gameModes[0]->maps[0]->goal.GetTrophy(), GoalTrophy::Gold);
  EXPECT_TRUE(again.achievementManager.Get(AchievementID::RacesWithoutDamage1)->completed);
  EXPECT_EQ(again.achievementManager.noDamageRacesCount, 1);
}

TEST_F(DataManagerTest, MissingTemplateGivesAnEmptyRoot) {
  const std::string assets = engine::AppPaths::AssetRoot();
  // No Launch here: Instance() itself has to build the root while the asset path is wrong. The
  // real path is put back before the first expectation, so a failing check cannot leave it
  // changed.
  engine::AppPaths::SetAssetRoot("/nonexistent");
  DataManager& root = DataManager::Instance();
  engine::AppPaths::SetAssetRoot(assets);
  EXPECT_EQ(root.carDataManager.Count(), 0);
  EXPECT_EQ(root.carDataManager.LastChosen(), nullptr);
  EXPECT_EQ(root.chapterDataManager.Default(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[DataManager] No design data"));
}

TEST_F(DataManagerTest, AddGoldCountsForTheAchievements) {
  Launch();
  PlayerData::AddGold(1000000);
  EXPECT_TRUE(DataManager::Instance().achievementManager.Get(AchievementID::EarnedGold1)->completed);
  // The running total is kept under its own store key, and the whole amount is counted.
  EXPECT_EQ(engine::Store::Get().GetInt("GoldCollected"), 1000000);
}

}  // namespace
