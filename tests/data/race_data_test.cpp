/*
 * Checks the record of one race: who takes part, which scene its track loads, how written results
 * become an achieved value and a reward, and that the reward is claimed once. The fixture installs
 * a small catalogue with two cars and one mode of six maps. A test then picks a map by id and
 * builds a RaceData from it and the player's entry. Races point into that catalogue and write back
 * to it (completed goal steps, remaining hit points), so each fixture test relies on the new
 * install made in SetUp. The scene name table is tested at the end without the fixture.
 */
#include "data/race_data.h"

#include "data/debug_map_data.h"
#include "data/game_mode_data.h"
#include "data_test_support.h"

namespace {

using nlohmann::json;

// The same level goes into all five upgrades, so a racer's hit points are enough to tell which
// entry of the list it was built from.
json AiCar(const char* model, int level) {
  return {{"model", model},
          {"upgradeLevels", {{"hp", level}, {"speed", level}, {"accel", level}, {"nitroPower", level}, {"nitroTanks", level}}}};
}

class RaceDataTest : public data_test::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The order matters: Car1 is index 0, the car that Player() takes its parameters from, and
    // Car2 is index 1.
    json cars = json::array({data_test::CarJson("Car1", "car1"), data_test::CarJson("Car2", "car2")});
    cars[0]["isOwned"] = true;
    // Steps of a position goal, where the value is the place counted from 1 and a lower one is
    // better. Rewards add up over the steps reached: first place earns 300 + 200 + 100 = 600 gold,
    // second place 200 + 100 = 300.
    json steps = json::array({{{"value", 1}, {"reward", {{"gold", 300}, {"vip", 2}, {"exp", 60}}}},
                              {{"value", 2}, {"reward", {{"gold", 200}, {"exp", 40}}}},
                              {{"value", 3}, {"reward", {{"gold", 100}, {"exp", 20}}}}});
    // Steps of a checkpoint goal, where a higher value is better. A run with 7 checkpoints reaches
    // the steps 7 and 4 and earns 200 + 100 gold.
    json cpSteps = json::array({{{"value", 10}, {"reward", {{"gold", 300}}}},
                                {{"value", 7}, {"reward", {{"gold", 200}}}},
                                {{"value", 4}, {"reward", {{"gold", 100}}}}});
    json maps = json::array();
    const char* types[] = {"Classic", "Duel", "Checkpoints", "Destruction", "Elimination"};
    for (const char* type : types) {
      const bool cp = std::string(type) == "Checkpoints";
      // The map's id equals its race type, so a test can ask for a type by name. Four opponents
      // are listed with rising levels, one more than a race of four racers can use.
      maps.push_back({{"id", type},
                      {"raceType", type},
                      {"track", "Track2"},
                      {"goal", {{"type", cp ? "Checkpoints" : "Position"}, {"steps", cp ? cpSteps : steps}}},
                      {"mapAIData", {{"aiCars", json::array({AiCar("Car2", 1), AiCar("Car1", 2), AiCar("Car2", 3), AiCar("Car1", 4)})}}}});
    }
    // Two entries for three opponent places, and Car7 is not in the catalogue: this map leads to
    // both ways an opponent can fail to be built.
    maps.push_back({{"id", "short"}, {"raceType", "Classic"},
                    {"mapAIData", {{"aiCars", json::array({AiCar("Car2", 0), AiCar("Car7", 0)})}}}});
    // The multiplier of 0.5 makes a repeated step pay differently from a first completion, so a
    // reward that is recalculated after the claim shows up as a changed figure.
    json mode = {{"mode", "Classic"}, {"modeId", "a"}, {"maps", maps}, {"completedRewardMultiplier", 0.5}};
    DataManager::Install(DataManager::FromFields(data_test::RootFields(cars, json::array({mode}))));
  }
  // Returns a pointer into the installed catalogue, not a copy. A test therefore sees the steps a
  // race has completed, and can change them under the race.
  MapData* Map(const std::string& id) {
    return DataManager::Instance().chapterDataManager[0]->gameModes[0]->GetMap(id);
  }
  RacePlayerData Player() {
    return RacePlayerData("Player", DataManager::Instance().carDataManager[0]->GetCurrentParams());
  }
};

// Every map here lists four opponents, yet the racer count follows the race type. The count
// includes the player at index 0, and the results table has one entry per racer.
TEST_F(RaceDataTest, RacersPerRaceType) {
  const struct {
    const char* map;
    int racers;
  } cases[] = {{"Classic", 4}, {"Duel", 2}, {"Checkpoints", 1}, {"Destruction", 4}, {"Elimination", 4}};
  for (const auto& c : cases) {
    RaceData race(Map(c.map), Player());
    EXPECT_EQ(race.RacerCount(), c.racers) << c.map;
    EXPECT_EQ(race.racerResults.size(), static_cast<size_t>(c.racers)) << c.map;
    EXPECT_EQ(race.racers[0].name, "Player");
    EXPECT_EQ(race.GetTrackSceneName(), "city_velmo_map2");
  }
  RaceData race(Map("Classic"), Player());
  EXPECT_EQ(race.raceType, RaceType::Classic);
  const auto& cars = DataManager::Instance().carDataManager;
  const char* names[] = {"Player", "AI1", "AI2", "AI3"};
  // Opponents take the map's entries in order from the first: Car2, Car1, Car2. The fourth entry,
  // at level 4, stays unused.
  CarData* models[] = {cars[0], cars[1], cars[0], cars[1]};
  const int hp[] = {10, 11, 12, 13};  // the opponents' levels 1, 2 and 3
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(race.racers[static_cast<size_t>(i)].name, names[i]);
    // Compares pointers: a racer's parameters refer to the catalogue's own car.
    EXPECT_EQ(race.racers[static_cast<size_t>(i)].carParams.data, models[i]);
    EXPECT_EQ(race.racers[static_cast<size_t>(i)].carParams.hitPoints, hp[i]);
    EXPECT_EQ(race.racers[static_cast<size_t>(i)].TemplateName(), "Prefabs/Cars/" + models[i]->displayName);
  }
  for (const RaceResult& result : race.racerResults) EXPECT_FALSE(result.IsSet());
}

// The race keeps its four racers even when the map yields just one usable opponent. The other
// places are filled with the player's car, so the racer count does not depend on how complete the
// map's list is.
TEST_F(RaceDataTest, OpponentsThatCannotBeBuiltDriveThePlayersCar) {
  RaceData race(Map("short"), Player());
  ASSERT_EQ(race.RacerCount(), 4);
  EXPECT_EQ(race.racers[1].carParams.data, DataManager::Instance().carDataManager[1]);
  EXPECT_EQ(race.racers[2].carParams.data, race.racers[0].carParams.data);  // Car7 is missing
  EXPECT_EQ(race.racers[3].carParams.data, race.racers[0].carParams.data);  // no entry at all
  EXPECT_EQ(race.racers[3].name, "AI3");
  // The number in the message is the index among the racers, with the player as 0. Car7 is the
  // second entry of the list and so opponent 2.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[RaceData] Map short has no usable opponent 2"));
}

// Counts are held between 1 and 6: 0 becomes 1 and 9 becomes 6. The results table must be resized
// with the racers, or writing a place could miss its entry.
TEST_F(RaceDataTest, RacerCountsAreClamped) {
  RaceData race(Map("Classic"), Player());
  race.SetRacerCount(0);
  EXPECT_EQ(race.RacerCount(), 1);
  race.SetRacerCount(9);
  EXPECT_EQ(race.RacerCount(), 6);
  EXPECT_EQ(race.racerResults.size(), 6u);
}

// A debug race needs no map from the catalogue, but it does need the catalogue's first car, which
// all its racers drive. It is stored in the static current race, so the queries about the current
// race are checked here as well.
TEST_F(RaceDataTest, DebugRace) {
  RaceData::SetDebugRace(3);
  ASSERT_TRUE(RaceData::current);
  EXPECT_EQ(RaceData::current->raceType, RaceType::Classic);
  EXPECT_EQ(RaceData::current->map, &DebugMapData::Instance());
  EXPECT_EQ(RaceData::current->map->track, TrackType::TrackTest);
  EXPECT_EQ(RaceData::current->GetTrackSceneName(), "TrackTest");
  EXPECT_EQ(RaceData::current->racers[2].name, "AI2");
  for (const auto& racer : RaceData::current->racers) {
    EXPECT_EQ(racer.carParams.data, DataManager::Instance().carDataManager[0]);
  }
  EXPECT_TRUE(RaceData::IsDebug());
  EXPECT_FALSE(RaceData::IsCurrentFinished());
  RaceData::current->SetFinished();
  EXPECT_TRUE(RaceData::IsCurrentFinished());

  // Assigning a new race destroys the debug race, so nothing may hold on to the old one past this
  // point.
  RaceData::current = std::make_unique<RaceData>(Map("Classic"), Player());
  EXPECT_FALSE(RaceData::IsDebug());
  // With no current race both queries must answer false instead of reading through the empty
  // pointer. The reset also keeps this race from reaching the next test.
  RaceData::current.reset();
  EXPECT_FALSE(RaceData::IsDebug());
  EXPECT_FALSE(RaceData::IsCurrentFinished());
}

TEST_F(RaceDataTest, AchievedValueAndTotalReward) {
  RaceData race(Map("Classic"), Player());
  // The arguments are racer id, place index and value, with ids and places counted from 0. Here
  // racer 2 wins and the player, racer 0, comes second.
  race.SetResult(2, 0, 61.5f);
  race.SetResult(0, 1, 63.0f);
  EXPECT_TRUE(log.Contains("[RaceData] Setting: 2 - 0 [61.5]"));
  EXPECT_EQ(race.GetPlayerResultIndex(), 1);
  // The achieved value is the place index plus one, so index 1 counts as place 2 when it is
  // compared with the goal's steps.
  EXPECT_EQ(race.GetAchievedValue(), 2);
  race.SetGoldAcquiredByPlayer(120);
  race.SetExpAcquiredByPlayer(40);
  // Second place reaches the steps 2 and 3: 200 + 100 gold and 40 + 20 exp. What was picked up
  // during the race is added on top, and the vip of step 1 is not earned.
  EXPECT_EQ(race.GetTotalReward(), Reward(300 + 120, 0, 60 + 40));

  race.racerResults[1].racerID = 3;  // the player holds no place
  EXPECT_EQ(race.GetPlayerResultIndex(), 3);
  EXPECT_EQ(race.GetAchievedValue(), 4);  // last of four reaches no step
  // No step is reached, but the gold and exp picked up on the way still count.
  EXPECT_EQ(race.GetTotalReward(), Reward(120, 0, 40));

  RaceData cp(Map("Checkpoints"), Player());
  // The cancellation comes first on purpose: a result written later for the same place must clear
  // it.
  cp.SetCancelled(0, 0);
  // An integer value is stored as the goal count, where the float calls above store a time.
  cp.SetResult(0, 0, 7);
  EXPECT_FALSE(cp.racerResults[0].cancelled);
  EXPECT_EQ(cp.GetAchievedValue(), 7);
  EXPECT_EQ(cp.GetTotalReward(), Reward(300, 0, 0));
  cp.SetResult(0, 5, 9);  // outside the table: nothing
  EXPECT_EQ(cp.racerResults[0].otherGoalCount, 7);
}

TEST_F(RaceDataTest, RewardIsClaimedOnce) {
  RaceData race(Map("Classic"), Player());
  race.SetResult(0, 0, 50.0f);
  race.SetGoldAcquiredByPlayer(120);
  // First place reaches all three steps: 300 + 200 + 100 gold, 2 vip, 60 + 40 + 20 exp, plus the
  // 120 gold picked up.
  EXPECT_EQ(race.GetTotalReward(), Reward(600 + 120, 2, 120));
  EXPECT_EQ(race.MarkRewardAsCollected(), Reward(600 + 120, 2, 120));
  EXPECT_TRUE(race.isRewardCollected);
  MapData* map = Map("Classic");
  EXPECT_EQ(map->goal.GetTrophy(), GoalTrophy::Gold);
  // The completed steps would now pay the repeat reward: the figure shown stays the one paid.
  EXPECT_EQ(race.GetTotalReward(), Reward(600 + 120, 2, 120));
  // Clearing one step by hand makes a second marking visible: if the next claim marked the steps
  // again, this one would turn back to completed.
  map->goal.steps[1].completed = false;
  EXPECT_TRUE(race.MarkRewardAsCollected().IsEmpty());  // a second claim pays and marks nothing
  EXPECT_FALSE(map->goal.steps[1].completed);
}

// Each writer takes the racer first and the place second, and logs them in that order. A place
// outside the table is refused with an error and no exception.
TEST_F(RaceDataTest, ResultWriters) {
  RaceData race(Map("Destruction"), Player());
  EXPECT_FALSE(race.ArePositionsCountedUpwards());
  race.SetDestroyed(3, 3, 42.0f);
  race.SetCancelled(0, 2);
  EXPECT_TRUE(race.racerResults[3].destroyed);
  EXPECT_FLOAT_EQ(race.racerResults[3].time, 42.0f);
  EXPECT_TRUE(race.racerResults[2].cancelled);
  EXPECT_FLOAT_EQ(race.racerResults[2].time, 99999.0f);
  EXPECT_TRUE(log.Contains("[RaceData] Setting: 3 - 3 [Destroyed]"));
  EXPECT_TRUE(log.Contains("[RaceData] Setting: 0 - 2 [Cancelled]"));
  race.SetResult(1, 9, 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[RaceData] No place 9"));
  EXPECT_TRUE(RaceData(Map("Duel"), Player()).ArePositionsCountedUpwards());

  // The value goes through the race into the player's car in the catalogue, where it outlasts this
  // RaceData.
  race.SetRemainingPlayerHitPoints(4);
  EXPECT_EQ(DataManager::Instance().carDataManager[0]->RemainingPlayerHitpoints(), 4);
  race.SetPlayerReceivedDamage(true);
  EXPECT_TRUE(race.playerReceivedAnyDamage);
}

TEST(TrackSceneNames, Table) {
  EXPECT_EQ(GetTrackSceneName(TrackType::Track1), "city_velmo");
  EXPECT_EQ(GetTrackSceneName(TrackType::Track3), "Velmo_map_3");
  EXPECT_EQ(GetTrackSceneName(TrackType::Track2), "city_velmo_map2");
  EXPECT_EQ(GetTrackSceneName(TrackType::TrackTest), "TrackTest");
  // The values 2 and 4 belong to no track in the table, and such values fall back to the test
  // scene.
  EXPECT_EQ(GetTrackSceneName(static_cast<TrackType>(2)), "TrackTest");
  EXPECT_EQ(GetTrackSceneName(static_cast<TrackType>(4)), "TrackTest");
}

}  // namespace
