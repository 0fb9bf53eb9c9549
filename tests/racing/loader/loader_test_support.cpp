/*
 * Builds the races and screens that the loader tests work on. SetUp starts from the debug race;
 * AddMap stores maps in the fixture's mode, and RaceOn points the shared race description at one
 * of them, which has to happen before a screen starts.
 */
#include "loader_test_support.h"

#include "core/app/device.h"
#include "core/extensions/creation_helper.h"
#include "data/options.h"
#include "platform/input/device_info.h"
#include "platform/physics/physics.h"

namespace loader_test {

void LoaderTest::SetUp() {
  race_test::RaceTest::SetUp();
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  SetScreen(1280, 720);
  RaceData::SetDebugRace(1);
  mode.modeName = "Test Mode";
}

void LoaderTest::TearDown() {
  // The race description may point at the debug map or at a map of this test.
  mode.maps.clear();
  race_test::RaceTest::TearDown();
  Device::RefreshAspectRatio();
}

MapData& LoaderTest::AddMap(RaceType type, float repeatMultiplier) {
  auto map = std::make_unique<MapData>();
  map->id = "t" + std::to_string(mode.maps.size());
  map->displayName = "Test Map";
  map->raceType = type;
  map->laps = 3;
  map->track = TrackType::TrackTest;
  map->goal = Goal(type == RaceType::Checkpoints ? GoalType::Checkpoints : GoalType::Position,
                   {{1, Reward(300, 3, 30), false, GoalTrophy::Gold},
                    {2, Reward(200, 2, 20), false, GoalTrophy::Silver},
                    {3, Reward(100, 1, 10), false, GoalTrophy::Bronze}});
  map->bonusSet.goldBonus.amount = 25;
  map->bonusSet.expBonus.amount = 15;
  map->bonusSet.repairBonus.amount = 4;
  // The multiplier belongs to the shared mode, so each call replaces the value given for earlier
  // maps.
  mode.completedRewardMultiplier = repeatMultiplier;
  map->Init(&mode);
  mode.maps.push_back(std::move(map));
  // `map` is empty after the move. The mode owns the map through a pointer, so the reference
  // survives further AddMap calls until TearDown clears the list.
  return *mode.maps.back();
}

void LoaderTest::RaceOn(MapData& map) {
  RaceData::current->map = &map;
  RaceData::current->raceType = map.raceType;
}

RaceLoader& LoaderTest::SpawnScreen() {
  auto* loader = CreationHelper::Spawn<RaceLoader>(RaceLoader::templatePath, RaceLoader::spawnPosition);
  // ASSERT_NE can't be used in a function that returns a value.
  EXPECT_NE(loader, nullptr);
  return *loader;
}

RaceLoader& LoaderTest::StartScreen() {
  RaceLoader* loader = RaceLoader::LoadCurrentRace();
  EXPECT_NE(loader, nullptr);
  return *loader;
}

void LoaderTest::SetScreen(int width, int height) {
  engine::DeviceInfo::SetScreen(width, height, 160.0f);
  Device::RefreshAspectRatio();
}

}  // namespace loader_test
