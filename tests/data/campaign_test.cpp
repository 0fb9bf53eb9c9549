/*
 * Checks goals, maps, modes and chapters together: what a result earns, which trophy and
 * percentage follow, what unlocks, and how a mode's progress is stored and read back. JSON helpers
 * describe the modes, and the fixture installs a DataManager built from them, which reads the
 * stored records while it is built. A test of loading therefore writes the store first and builds
 * afterwards, and it destroys the old DataManager before building again. Goal rules are also
 * tested on bare Goal objects without a map.
 */
#include "data/chapter_data.h"
#include "data/game_mode_data.h"
#include "data/goal.h"
#include "data/map_data.h"
#include "data_test_support.h"
#include "platform/store/key_value_store.h"

namespace {

using nlohmann::json;

json Step(int value, int gold, const char* trophy) {
  // A brace list made up of pairs that start with a string becomes a JSON object, so this is an
  // object with a nested reward object. The experience is a tenth of the gold in whole numbers: 25
  // gold gives 2.
  return {{"value", value}, {"reward", {{"gold", gold}, {"vip", 0}, {"exp", gold / 10}}}, {"trophy", trophy}};
}

json PositionGoal() {
  // The steps go from best to worst, and the digits of a stored map entry follow the same order.
  return {{"type", "Position"}, {"steps", json::array({Step(1, 300, "Gold"), Step(2, 200, "Silver"), Step(3, 100, "Bronze")})}};
}

json MapJson(const std::string& id, const json& goal, int prevTrophies = 0, float cooldown = 0) {
  return {{"id", id}, {"displayName", id}, {"goal", goal}, {"prevTrophysToUnlock", prevTrophies},
          {"cooldownInMinutes", cooldown}};
}

// The multiplier of 0.5 makes a step that is already done pay half when it is reached again. The
// value of previous is a completion percentage of the mode before this one.
json ModeJson(const std::string& mode, const std::string& id, const json& maps, int level = 0,
              int previous = 0) {
  return {{"mode", mode}, {"modeId", id}, {"modeName", id}, {"maps", maps}, {"levelToUnlock", level},
          {"previousCompletionToUnlock", previous}, {"completedRewardMultiplier", 0.5}};
}

// The accessors look up the installed DataManager on every call, so they follow a rebuild. A
// reference kept from before a rebuild does not.
class CampaignTest : public data_test::DataTest {
 protected:
  void Build(const json& modes) {
    DataManager::Install(DataManager::FromFields(data_test::RootFields(json::array(), modes)));
  }
  ChapterData& Chapter() { return *DataManager::Instance().chapterDataManager[0]; }
  GameModeData& Mode(int i) { return *Chapter().gameModes[static_cast<size_t>(i)]; }
  MapData& Map(int mode, int map) { return *Mode(mode).maps[static_cast<size_t>(map)]; }
  // Builds one mode "a" of a chapter "1" with two Position maps and one stored record.
  void BuildWithRecord(const std::string& record) {
    // The key holds the chapter id 1 and the mode id a. The record has to be there before Build,
    // which loads it.
    engine::Store::Get().SetString("ch1ga", record);
    Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal()), MapJson("m2", PositionGoal())}))}));
  }
};

// In a Position goal a result reaches the steps whose value is not smaller than it: second place
// earns 200 + 100 gold, fourth place nothing. Each reward is asked for before CompleteGoal,
// because steps that are already done pay only half.
TEST_F(CampaignTest, PositionGoalFirstAndRepeatClaims) {
  Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal())}))}));
  MapData& map = Map(0, 0);
  // Second place reaches the steps of values 2 and 3.
  EXPECT_EQ(map.GetGoalReward(2), Reward(300, 0, 30));
  map.CompleteGoal(2);
  EXPECT_EQ(map.goal.GetTrophy(), GoalTrophy::Silver);
  EXPECT_EQ(map.CompletionPercent(), 67);
  // First place later: step 0 in full, the two others at half, rounded up.
  EXPECT_EQ(map.GetGoalReward(1), Reward(300 + 100 + 50, 0, 30 + 10 + 5));
  map.CompleteGoal(1);
  EXPECT_EQ(map.goal.GetTrophy(), GoalTrophy::Gold);
  EXPECT_EQ(map.CompletionPercent(), 100);
  EXPECT_EQ(map.GetGoalReward(1), Reward(150 + 100 + 50, 0, 15 + 10 + 5));
  EXPECT_EQ(map.GetGoalReward(4), Reward());
  EXPECT_EQ(map.goal.GetTotalNotEarnedReward(), Reward(300, 0, 30));
}

// Checkpoints count the other way round from positions: a result reaches the steps whose value is
// not larger than it, so 8 reaches 7 and 4. For DuelWin a result of 1 is the win and 2 earns
// nothing.
TEST_F(CampaignTest, GoalTypesAndTrophies) {
  Goal checkpoints(GoalType::Checkpoints, {});
  // This JSON has no type, so the type comes from the constructor; the steps and their rewards
  // come from here.
  from_json(json{{"steps", json::array({Step(10, 300, "Gold"), Step(7, 200, "Silver"), Step(4, 100, "Bronze")})}}, checkpoints);
  checkpoints.Init(0.5f);
  EXPECT_EQ(checkpoints.GetTotalEarnedReward(8, false), Reward(300, 0, 30));
  EXPECT_EQ(checkpoints.GetTotalEarnedReward(3, false), Reward());
  checkpoints.MarkCompleted(8);
  EXPECT_EQ(checkpoints.GetTrophy(), GoalTrophy::Silver);
  EXPECT_EQ(checkpoints.completionPercent, 67);
  // A weaker result later takes nothing away: the step of value 7 stays done and the trophy stays
  // silver.
  checkpoints.MarkCompleted(4);
  EXPECT_EQ(checkpoints.GetTrophy(), GoalTrophy::Silver);
  // All ten later: the new top step in full, the two done ones at half.
  EXPECT_EQ(checkpoints.GetTotalEarnedReward(10, true), Reward(300 + 100 + 50, 0, 30 + 10 + 5));
  EXPECT_EQ(checkpoints.GetTrophy(), GoalTrophy::Gold);
  EXPECT_EQ(checkpoints.completionPercent, 100);

  Goal duel(GoalType::DuelWin, {});
  from_json(json{{"steps", json::array({Step(1, 500, "Gold")})}}, duel);
  duel.Init(0.5f);
  EXPECT_EQ(duel.GetTotalEarnedReward(2, true), Reward());
  EXPECT_EQ(duel.GetTrophy(), GoalTrophy::None);
  EXPECT_EQ(duel.completionPercent, 0);
  EXPECT_EQ(duel.GetTotalEarnedReward(1, true), Reward(500, 0, 50));
  EXPECT_EQ(duel.GetTrophy(), GoalTrophy::Gold);
  EXPECT_EQ(duel.completionPercent, 100);
  EXPECT_EQ(duel.GetTotalEarnedReward(1, false), Reward(250, 0, 25));

  Goal bronze(GoalType::Position, {});
  from_json(PositionGoal(), bronze);
  bronze.Init();
  bronze.MarkCompleted(3);
  EXPECT_EQ(bronze.GetTrophy(), GoalTrophy::Bronze);
  EXPECT_EQ(bronze.completionPercent, 33);
}

TEST_F(CampaignTest, RepeatMultiplierRoundsUp) {
  Goal goal(GoalType::Position, {});
  from_json(json{{"steps", json::array({Step(1, 25, "Gold")})}}, goal);
  goal.Init(0.5f);
  goal.MarkCompleted(1);
  // Half of 25 is 12.5, which becomes 13.
  EXPECT_EQ(goal.GetTotalEarnedReward(1, false).Gold(), 13);
}

// A record is the version, the mode's unlocked flag, then pairs of a map id and an entry. The
// entry holds the map's unlocked flag, the end of its cooldown and one digit per step. For m1 the
// digits 011 mean that the steps for second and third place are done, hence silver. Maps are
// matched by id, so their order in the record does not matter, and saving puts them back in
// authored order with unknown ids last.
TEST_F(CampaignTest, ModeRecordsInAnyOrderWithUnknownIds) {
  BuildWithRecord("1;1;zz;1.0.111;m2;1.0.001;m1;1.0.011");
  EXPECT_TRUE(Mode(0).isUnlocked);
  EXPECT_TRUE(Map(0, 0).isUnlocked);
  EXPECT_EQ(Map(0, 0).goal.GetTrophy(), GoalTrophy::Silver);
  EXPECT_EQ(Map(0, 1).goal.GetTrophy(), GoalTrophy::Bronze);
  EXPECT_EQ(Mode(0).percentComplete, 50);  // (67 + 33) / 2
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[GameMode/Load] No map for id:zz"));
  EXPECT_FALSE(engine::Store::Get().HasKey("ch1ga.bad"));
  // The unknown map's progress goes on being stored, in case the map comes back.
  EXPECT_EQ(Mode(0).GetSaveString(), "1;1;m1;1.0.011;m2;1.0.001;zz;1.0.111");
  Mode(0).Save();
  DataManager::Destroy();
  log.Clear();
  // Loads what Save has just written, so the entry of zz has to survive a full cycle and not just
  // one load.
  BuildWithRecord(engine::Store::Get().GetString("ch1ga"));
  EXPECT_EQ(Mode(0).GetSaveString(), "1;1;m1;1.0.011;m2;1.0.001;zz;1.0.111");
}

// A failed entry leaves its own map locked and the other map loaded as usual. The record as a
// whole is still reported and copied to "ch1ga.bad", since the next save would otherwise overwrite
// the only trace of the damaged entry.
TEST_F(CampaignTest, ABadMapEntryCostsOnlyItsMap) {
  const struct {
    const char* record;
    bool firstUnlocked;
    bool secondUnlocked;
  } cases[] = {
      {"1;1;m1;1.0.1101;m2;1.0.100", false, true},   // more digits than steps
      {"1;1;m1;1.x.110;m2;1.0.100", false, true},    // a malformed time
      {"1;1;m1;1.0;m2;1.0.100", false, true},        // an entry without its digits
      {"1;1;m1;1.0.110;m2", true, false},            // a map id without its entry
      {"1;1;m1;1.-3.110;m2;1.0.100", false, true},   // a tick count before year 1
      {"1;1;m1;x.0.110;m2;1.0.100", false, true},    // an unlocked flag that is neither 0 nor 1
      {"1;1;m1;1 .0.110;m2;1.0.100", false, true},
      {"1;1;m1;1.0.1x0;m2;1.0.100", false, true},    // a step digit that is neither 0 nor 1
  };
  for (const auto& c : cases) {
    DataManager::Destroy();
    engine::Store::Get().DeleteKey("ch1ga.bad");
    log.Clear();
    BuildWithRecord(c.record);
    EXPECT_EQ(Map(0, 0).isUnlocked, c.firstUnlocked) << c.record;
    EXPECT_EQ(Map(0, 1).isUnlocked, c.secondUnlocked) << c.record;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[GameMode/Load] Load error in ch1ga")) << c.record;
    EXPECT_EQ(engine::Store::Get().GetString("ch1ga.bad"), c.record) << c.record;
  }
}

// The version is read first, so when it fails nothing after it is applied: the mode stays locked
// although its flag is 1. A missing record is not an error and is only logged.
TEST_F(CampaignTest, AnUnreadableRecordKeepsTheAuthoredState) {
  BuildWithRecord("one;1;m1;1.0.111");
  EXPECT_FALSE(Mode(0).isUnlocked);
  EXPECT_FALSE(Map(0, 0).isUnlocked);
  EXPECT_EQ(engine::Store::Get().GetString("ch1ga.bad"), "one;1;m1;1.0.111");
  DataManager::Destroy();
  engine::Store::Get().DeleteKey("ch1ga");
  log.Clear();
  Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal())}))}));
  EXPECT_TRUE(log.Contains("[GameMode/Load] No data"));
}

// Fractions of a second are cut off: 1.999 minutes are 119.94 seconds and give 119. A cooldown of
// 0 minutes starts nothing and saves nothing.
TEST_F(CampaignTest, CoolDowns) {
  Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal(), 0, 0.5f),
                                               MapJson("m2", PositionGoal(), 0, 1.999f),
                                               MapJson("m3", PositionGoal(), 0, 0)}))}));
  Map(0, 0).StartCooldown();
  EXPECT_TRUE(Map(0, 0).HasCooldown());
  EXPECT_EQ(Map(0, 0).CooldownSeconds(), 30);
  Map(0, 1).StartCooldown();
  EXPECT_EQ(Map(0, 1).CooldownSeconds(), 119);
  const int saves = store->saves;
  Map(0, 2).StartCooldown();
  EXPECT_FALSE(Map(0, 2).HasCooldown());
  EXPECT_EQ(store->saves, saves);
  // The end is stored as a point in time and not as a remaining duration, so it goes on running
  // while no data is loaded.
  EXPECT_EQ(engine::Store::Get().GetString("ch1ga"),
            "1;0;m1;0." + std::to_string(SecondsFromNow(30)) + ".000;m2;0." +
                std::to_string(SecondsFromNow(119)) + ".000;m3;0.0.000");

  Advance(29);
  Map(0, 0).Refresh();
  EXPECT_TRUE(Map(0, 0).HasCooldown());
  // The cooldown is over at its very end, at 30 seconds, and not one second later.
  Advance(1);
  Map(0, 0).Refresh();
  EXPECT_FALSE(Map(0, 0).HasCooldown());

  // A stored end that has passed loads as none; the next save writes "0".
  DataManager::Destroy();
  // Time passes here with no DataManager installed. By now 230 seconds have gone by, more than the
  // 119 of m2.
  Advance(200);
  Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal(), 0, 0.5f),
                                               MapJson("m2", PositionGoal(), 0, 1.999f),
                                               MapJson("m3", PositionGoal(), 0, 0)}))}));
  EXPECT_FALSE(Map(0, 1).HasCooldown());
  EXPECT_EQ(Mode(0).GetSaveString(), "1;0;m1;0.0.000;m2;0.0.000;m3;0.0.000");

  Map(0, 0).StartCooldown();
  Map(0, 0).ClearCooldown();
  EXPECT_FALSE(Map(0, 0).HasCooldown());
  EXPECT_EQ(Map(0, 0).CooldownSeconds(), 0);
}

// The averages are (0 + 33) / 2 = 16.5 and (0 + 67) / 2 = 33.5. Rounding halves up would give 17
// for the first, so these two values tell the rules apart.
TEST_F(CampaignTest, CompletionRoundsHalvesToEven) {
  Build(json::array({ModeJson("Classic", "a", json::array({MapJson("m1", PositionGoal()), MapJson("m2", PositionGoal())}))}));
  Map(0, 1).CompleteGoal(3);  // 33
  Mode(0).CalcPercent();
  EXPECT_EQ(Mode(0).percentComplete, 16);  // 16.5
  Map(0, 1).CompleteGoal(2);  // 67
  Chapter().Refresh();
  EXPECT_EQ(Mode(0).percentComplete, 34);  // 33.5
}

// A mode can require a player level and a completion percentage of the mode before it, and a map a
// trophy value on the map before it. Mode b has level -1, which asks for no level, so only the 30
// percent hold it back.
TEST_F(CampaignTest, UnlockRules) {
  Build(json::array({ModeJson("Classic", "a",
                              json::array({MapJson("m1", PositionGoal()), MapJson("m2", PositionGoal(), 2),
                               MapJson("m3", PositionGoal(), 3)}),
                              3, 0),
                     ModeJson("Duel", "b", json::array({MapJson("m1", PositionGoal())}), -1, 30)}));
  EXPECT_FALSE(Mode(0).CanUnlock(2));
  EXPECT_TRUE(Mode(0).CanUnlock(3));
  EXPECT_TRUE(log.Contains("Checking unlock (a): 0"));
  EXPECT_FALSE(Mode(1).CanUnlock(99));  // the previous mode is at 0 %
  EXPECT_TRUE(Map(0, 0).CanAutoUnlock());
  Map(0, 0).CompleteGoal(2);  // silver
  // Silver on m1 is worth the 2 that m2 asks for.
  EXPECT_TRUE(Map(0, 1).CanAutoUnlock());
  EXPECT_FALSE(Map(0, 2).CanAutoUnlock());  // needs gold on the silver map before it
  Map(0, 0).CompleteGoal(1);
  // Brings the mode's percentage up to date: one of three maps at 100 percent gives 33, enough for
  // the 30 that mode b needs.
  Mode(0).CalcPercent();
  EXPECT_TRUE(Mode(1).CanUnlock(0));
  // Cleared so that both messages below must come from the one call to CanUnlockAnyModes, which
  // does not stop at the first mode that can be unlocked.
  log.Clear();
  EXPECT_TRUE(Chapter().CanUnlockAnyModes(3));
  EXPECT_TRUE(log.Contains("Checking unlock (a)"));
  EXPECT_TRUE(log.Contains("Checking unlock (b)"));  // every mode is asked

  Mode(0).Unlock();
  EXPECT_TRUE(Mode(0).isNew);
  // A mode that is already unlocked is not offered again, whatever the level.
  EXPECT_FALSE(Mode(0).CanUnlock(99));
  EXPECT_EQ(Chapter().GetLastUnlockedMode(), &Mode(0));
  Map(0, 1).Unlock();
  EXPECT_EQ(Mode(0).GetLastUnlockedMap(), &Map(0, 1));
  // Completing m1 did not unlock it: its steps are 111, yet its flag is still 0. Only m2 was
  // unlocked by a call.
  EXPECT_EQ(engine::Store::Get().GetString("ch1ga"), "1;1;m1;0.0.111;m2;1.0.000;m3;0.0.000");
  EXPECT_EQ(Chapter().GetGameMode(GameMode::Duel), &Mode(1));
  EXPECT_EQ(Chapter().GetGameMode(GameMode::Master), nullptr);
  EXPECT_EQ(Chapter().GetPreviousModeCompletion(&Mode(1)), 33);
  // The map belongs to mode a, so mode b cannot find it and answers -1 with a warning.
  EXPECT_EQ(Mode(1).GetPrevMapTrophyValue(&Map(0, 1)), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[GameModeData] Map not found"));
  EXPECT_EQ(DataManager::Instance().chapterDataManager.GetGoldTrophyCount(), 1);
}

// There is one chapter, so index 0 is the only valid one. A stored index that is too large becomes
// the last chapter, and a negative one means that no default was chosen.
TEST_F(CampaignTest, DefaultChapter) {
  const struct {
    int stored;
    int index;
  } cases[] = {{0, 0}, {-1, -1}, {5, 0}, {-7, -1}};
  for (const auto& c : cases) {
    DataManager::Destroy();
    engine::Store::Get().SetInt("SavedChapterIndex", c.stored);
    Build(json::array());
    auto& chapters = DataManager::Instance().chapterDataManager;
    EXPECT_EQ(chapters.DefaultChapterIndex(), c.index) << c.stored;
    EXPECT_EQ(chapters.HasDefaultChapter(), c.index >= 0);
  }
  auto& chapters = DataManager::Instance().chapterDataManager;
  // The last row stored -7, so the test goes on from a state without a default chapter.
  EXPECT_EQ(chapters.Default(), nullptr);
  chapters.SetDefault(chapters[0]);
  EXPECT_EQ(chapters.Default(), chapters[0]);
  EXPECT_EQ(engine::Store::Get().GetInt("SavedChapterIndex", -5), 0);
  ChapterData stranger;
  chapters.SetDefault(&stranger);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Chapters] Couldnt find chapter: "));
}

}  // namespace
