/*
 * Checks how an AchievementManager completes, saves, reloads and pays out achievements. The
 * fixture fills the manager by hand with one achievement per named id, and each test then calls
 * Init, which reads the stored record and counters, so whatever a test wants loaded has to be in
 * the store before that call. Completions come back through an event into completedIds, next to
 * the number of saves made so far, which lets tests check both the order of completions and the
 * moment of saving.
 */
#include "data/achievement_manager.h"

#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data_test_support.h"
#include "platform/store/key_value_store.h"

namespace {

using nlohmann::json;

// The event belongs to the class and not to the manager object, so it also reports completions of
// the other managers that some tests create. The manager keeps pointers to cars and chapters after
// Init, which is why they are members with the same lifetime.
class AchievementTest : public data_test::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    for (const auto& entry : kAchievementIDNames) {
      if (entry.value == AchievementID::Empty) continue;
      auto achievement = std::make_unique<Achievement>();
      achievement->id = entry.value;
      // The gold amount depends on the id so that a wrong achievement shows up in a sum: id 9 pays
      // 900 gold, 1 VIP and 10 experience.
      achievement->reward = Reward(100 * static_cast<int>(entry.value), 1, 10);
      manager.achievements.push_back(std::move(achievement));
    }
    AchievementManager::AchievementCompleted.Add(this, &AchievementTest::Completed);
  }
  void TearDown() override {
    // The handler list outlives this fixture object, so the handler is taken out before the test
    // ends.
    AchievementManager::AchievementCompleted.Remove(this, &AchievementTest::Completed);
    DataTest::TearDown();
  }
  void Completed(AchievementID id) {
    completedIds.push_back(id);
    // The event is raised before the completion it reports is saved, so this count does not yet
    // include that save.
    savesAtEvent.push_back(store->saves);
  }
  void Init() { manager.Init(&cars, &chapters); }
  bool IsDone(AchievementID id) { return manager.Get(id)->completed; }

  AchievementManager manager;
  CarDataManager cars;
  ChapterDataManager chapters;
  std::vector<AchievementID> completedIds;
  std::vector<int> savesAtEvent;
};

// The first threshold is reached at 1 race and the second at 3. Completing an achievement and
// counting a race are separate saves, hence two saves for the third race.
TEST_F(AchievementTest, NoDamageRacesCrossThresholdsOneAtATime) {
  Init();
  manager.IncrementNoDamageRaces();
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::RacesWithoutDamage1}));
  manager.IncrementNoDamageRaces();
  completedIds.clear();
  const int saves = store->saves;
  manager.IncrementNoDamageRaces();  // the third: only the second achievement is new
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::RacesWithoutDamage2}));
  EXPECT_EQ(store->saves, saves + 2);  // the achievement, then the counter
  EXPECT_EQ(engine::Store::Get().GetInt("NoDamageRaces"), 3);
  EXPECT_FALSE(IsDone(AchievementID::RacesWithoutDamage3));
}

TEST_F(AchievementTest, SeveralThresholdsAtOnceLowestFirst) {
  // Stored before Init, which reads the counter. The next race makes 24, enough for five
  // thresholds in one call.
  engine::Store::Get().SetInt("NoDamageRaces", 23);
  Init();
  const int saves = store->saves;
  manager.IncrementNoDamageRaces();
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{
                              AchievementID::RacesWithoutDamage1, AchievementID::RacesWithoutDamage2,
                              AchievementID::RacesWithoutDamage3, AchievementID::RacesWithoutDamage4,
                              AchievementID::RacesWithoutDamage5}));
  // Each completion is saved before the next one is announced.
  EXPECT_EQ(savesAtEvent, (std::vector<int>{saves, saves + 1, saves + 2, saves + 3, saves + 4}));
  // Five completions and then the counter make six saves.
  EXPECT_EQ(store->saves, saves + 6);
}

// The first gold threshold is met exactly at 1000000: 999999 is not enough, one more is. The
// collected sum stops at the largest int, because 1000000 + 2147483647 would not fit.
TEST_F(AchievementTest, GoldEarned) {
  Init();
  manager.AddGoldCollected(999999);
  EXPECT_FALSE(IsDone(AchievementID::EarnedGold1));
  manager.AddGoldCollected(1);
  EXPECT_TRUE(IsDone(AchievementID::EarnedGold1));
  EXPECT_EQ(engine::Store::Get().GetInt("GoldCollected"), 1000000);
  manager.AddGoldCollected(2147483647);
  EXPECT_EQ(manager.collectedGold, 2147483647);  // held, not wrapped
  EXPECT_TRUE(IsDone(AchievementID::EarnedGold2));
}

// Shows that the checks count from the cars and chapters themselves at each call, not from a copy
// made in Init: a map completed after Init raises the next trophy count from 23 to 24.
TEST_F(AchievementTest, OwnedCarsAndTrophiesFromTheirSources) {
  for (int i = 0; i < 5; ++i) {
    auto car = std::make_unique<CarData>();
    car->isOwned = true;
    if (i < 3) car->dtData.maxSpeed.levelValues = {1, 2};  // can still be upgraded
    cars.datas.push_back(std::move(car));
  }
  auto chapter = std::make_unique<ChapterData>();
  auto mode = std::make_unique<GameModeData>();
  for (int i = 0; i < 24; ++i) {
    auto map = std::make_unique<MapData>();
    map->id = "m" + std::to_string(i);
    map->goal.type = GoalType::DuelWin;
    map->goal.steps.resize(1);
    // Map 0 stays open, so 23 of the 24 single-step goals are done. It is completed later to reach
    // the third threshold exactly.
    map->goal.steps[0].completed = i > 0;
    mode->maps.push_back(std::move(map));
  }
  chapter->gameModes.push_back(std::move(mode));
  chapters.chapters.push_back(std::move(chapter));
  Init();

  manager.CheckForCars();
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::OwnedCars1, AchievementID::OwnedCars2}));
  completedIds.clear();
  manager.CheckForTrophies();  // 23 gold trophies
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::GoldTrophies1, AchievementID::GoldTrophies2}));
  chapters[0]->gameModes[0]->maps[0]->goal.steps[0].completed = true;
  completedIds.clear();
  manager.CheckForTrophies();
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::GoldTrophies3}));
  completedIds.clear();
  manager.CheckForUpgrades();  // two cars have nothing left to upgrade
  EXPECT_EQ(completedIds, (std::vector<AchievementID>{AchievementID::FullyUpgraded1}));
}

TEST_F(AchievementTest, RecordRoundTrip) {
  Init();
  // The claim stands between the two completions on purpose: the first achievement ends as
  // completed and claimed, the second as completed only.
  manager.CompleteAchievement(AchievementID::RacesWithoutDamage1);
  manager.MarkRewardsClaimed();
  manager.CompleteAchievement(AchievementID::RacesWithoutDamage2);
  const std::string record = engine::Store::Get().GetString("Achievs");
  // The record is the version, then for each achievement a dot, its id, a semicolon and three
  // digits. The first digit is the completed flag and the second the claimed flag.
  EXPECT_EQ(record.substr(0, 20), "1.1;110.2;100.3;000.");
  // One character for the version, six for each of the nine one-digit ids such as ".1;110", and
  // seven for each of the six two-digit ids.
  EXPECT_EQ(record.size(), 1 + 9 * 6 + 6 * 7u);

  AchievementManager reloaded;
  for (const auto& a : manager.achievements) {
    auto copy = std::make_unique<Achievement>();
    copy->id = a->id;
    // Init applies the record to achievements that already exist and does not create them, so the
    // ids are copied first, without any state.
    reloaded.achievements.push_back(std::move(copy));
  }
  reloaded.Init(&cars, &chapters);
  EXPECT_TRUE(reloaded.Get(AchievementID::RacesWithoutDamage1)->rewardClaimed);
  EXPECT_TRUE(reloaded.Get(AchievementID::RacesWithoutDamage2)->completed);
  EXPECT_FALSE(reloaded.Get(AchievementID::RacesWithoutDamage2)->rewardClaimed);
  EXPECT_EQ(reloaded.GetSaveString(), record);
}

// Entries are split at the dots and judged one by one. A bad entry for id 9 leaves id 10 readable,
// while the whole record is copied to "Achievs.bad". In the last row both entries are good, so no
// copy is expected.
TEST_F(AchievementTest, ABadEntryCostsOnlyItself) {
  const struct {
    const char* record;
    bool nineCompleted;
    bool tenClaimed;
  } cases[] = {
      {"1.9;1.10;110", false, true},    // short digits
      {"1.x;110.10;110", false, true},  // an id that is not a number
      {"1.99;110.10;110", false, true}, // an id without an achievement
      {"1.9.10;110", false, true},      // an entry without digits
      {"1.9;1x0.10;110", false, true},  // a flag digit that is neither 0 nor 1
      {"1.9;1 0.10;110", false, true},
      {"1.9;100.10;110", true, true},
  };
  for (const auto& c : cases) {
    AchievementManager fresh;
    for (AchievementID id : {AchievementID::OwnedCars1, AchievementID::OwnedCars2}) {
      auto achievement = std::make_unique<Achievement>();
      achievement->id = id;
      fresh.achievements.push_back(std::move(achievement));
    }
    engine::Store::Get().SetString("Achievs", c.record);
    // Without this, the copy left by the previous row could satisfy the check of the next one.
    engine::Store::Get().DeleteKey("Achievs.bad");
    fresh.Init(&cars, &chapters);
    EXPECT_EQ(fresh.Get(AchievementID::OwnedCars1)->completed, c.nineCompleted) << c.record;
    EXPECT_EQ(fresh.Get(AchievementID::OwnedCars2)->rewardClaimed, c.tenClaimed) << c.record;
    const bool clean = c.nineCompleted;
    EXPECT_EQ(engine::Store::Get().GetString("Achievs.bad"), clean ? "" : c.record) << c.record;
  }
  // The log is not cleared between rows, so these two messages may come from any of them; the
  // first belongs to the row with id x.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Achievs/Load] Invalid ID: x;110"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Achievs/Load] Exception: "));
}

// With a version that is not a number, even the well-formed entry for id 9 is ignored. The gold
// counter has its own key and loads all the same.
TEST_F(AchievementTest, UnreadableVersionLoadsNothing) {
  engine::Store::Get().SetString("Achievs", "v.9;110");
  engine::Store::Get().SetInt("GoldCollected", 40);
  Init();
  EXPECT_FALSE(IsDone(AchievementID::OwnedCars1));
  EXPECT_EQ(manager.collectedGold, 40);
  EXPECT_EQ(engine::Store::Get().GetString("Achievs.bad"), "v.9;110");
}

// Paying a claim can complete another achievement (a level gained unlocks cars): that one is not
// in what the claim returned, so it must stay unclaimed for the next claim.
struct CompletesOneOnClaim : engine::Lifetime {
  // Must be set before Claimed is registered, since the handler uses it unchecked.
  AchievementManager* manager = nullptr;
  void Claimed() { manager->CompleteAchievement(AchievementID::EarnedGold1); }
};

// The handler runs inside MarkRewardsClaimed and completes EarnedGold1 there. The returned sum
// holds OwnedCars1 alone, so marking EarnedGold1 as claimed in that call would lose its reward.
TEST_F(AchievementTest, AClaimMarksOnlyWhatItPays) {
  Init();
  manager.CompleteAchievement(AchievementID::OwnedCars1);
  CompletesOneOnClaim payer;
  payer.manager = &manager;
  AchievementManager::AchievementsClaimed.Add(&payer, &CompletesOneOnClaim::Claimed);
  const Reward paid = manager.MarkRewardsClaimed();
  EXPECT_EQ(paid, manager.Get(AchievementID::OwnedCars1)->reward);
  EXPECT_TRUE(IsDone(AchievementID::EarnedGold1));
  EXPECT_FALSE(manager.Get(AchievementID::EarnedGold1)->rewardClaimed);
  EXPECT_TRUE(manager.HasAnyUnclaimed());
  // Taken out first, so that the second claim runs without the handler.
  AchievementManager::AchievementsClaimed.Remove(&payer, &CompletesOneOnClaim::Claimed);
  EXPECT_EQ(manager.MarkRewardsClaimed(), manager.Get(AchievementID::EarnedGold1)->reward);
  EXPECT_FALSE(manager.HasAnyUnclaimed());
}

TEST_F(AchievementTest, ClaimingRewards) {
  Init();
  EXPECT_FALSE(manager.HasAnyUnclaimed());
  EXPECT_TRUE(manager.GetTotalUnclaimedReward().IsEmpty());
  data_test::Counter claimed;
  AchievementManager::AchievementsClaimed.Add(&claimed, &data_test::Counter::Hit);
  const int saves = store->saves;
  manager.MarkRewardsClaimed();  // nothing to claim: still raised and saved
  EXPECT_EQ(claimed.hits, 1);
  EXPECT_EQ(store->saves, saves + 1);

  manager.CompleteAchievement(AchievementID::OwnedCars1);
  manager.CompleteAchievement(AchievementID::GoldTrophies1);
  EXPECT_TRUE(manager.HasAnyUnclaimed());
  // GoldTrophies1 has id 6 and OwnedCars1 id 9, which gives 600 + 900 gold, and twice 1 VIP and 10
  // experience.
  EXPECT_EQ(manager.GetTotalUnclaimedReward(), Reward(600 + 900, 2, 20));
  EXPECT_EQ(manager.MarkRewardsClaimed(), Reward(600 + 900, 2, 20));
  EXPECT_FALSE(manager.HasAnyUnclaimed());
  EXPECT_TRUE(manager.GetTotalUnclaimedReward().IsEmpty());
  manager.CompleteAchievement(AchievementID::OwnedCars1);  // already complete: nothing
  EXPECT_EQ(completedIds.size(), 2u);
}

}  // namespace
