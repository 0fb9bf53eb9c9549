/*
 * Checks how a map id given as a switch turns into a race: first the shape of the id, then the
 * race built from a known id, then the refusal of an unknown one. The two race tests look at
 * RaceData::current, the shared place where PrepareMapRace leaves its result, and at the scene and
 * error strings it fills in.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai_test_support.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "racing/race/race_switches.h"

namespace ai_test {
namespace {

// Needs no fixture, as only the text counts. "beginner/" and "/m1" fail on an empty end part,
// "a//b" on an empty middle one, and the last case on having four parts.
TEST(RaceSwitchIds, AMapIdHasTwoOrThreeNonEmptyParts) {
  const struct {
    const char* id;
    bool wellFormed;
  } cases[] = {
      {"beginner/m1", true}, {"1/beginner/m1", true}, {"", false},        {"beginner", false},
      {"beginner/", false},  {"/m1", false},          {"a//b", false},    {"1/beginner/m1/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceSwitches::IsMapIdWellFormed(c.id), c.wellFormed) << c.id;
}

struct MapCase {
  const char* id;
  RaceType type;
  const char* scene;
  int racers;
};

TEST_F(AiTest, AMapSwitchBuildsTheRaceOfThatCampaignMap) {
  const MapCase cases[] = {
      {"beginner/m1", RaceType::Classic, "city_velmo", 4},
      {"1/beginner/m2", RaceType::Checkpoints, "city_velmo_map2", 1},
      {"beginner/m3", RaceType::Duel, "Velmo_map_3", 2},
      {"destruction/m1", RaceType::Destruction, "Velmo_map_3", 4},
      {"elimination/m2", RaceType::Elimination, "city_velmo_map2", 4},
  };
  for (const MapCase& c : cases) {
    std::string scene;
    std::string error;
    ASSERT_TRUE(RaceSwitches::PrepareMapRace(c.id, scene, error)) << c.id << ": " << error;
    ASSERT_TRUE(RaceData::current);
    // Compares pointers: the race must refer to the very map that FindMap returns, not to an equal
    // copy.
    EXPECT_EQ(RaceData::current->map, RaceSwitches::FindMap(c.id));
    EXPECT_EQ(RaceData::current->raceType, c.type) << c.id;
    EXPECT_EQ(scene, c.scene) << c.id;
    EXPECT_EQ(RaceData::current->RacerCount(), c.racers) << c.id;
    EXPECT_EQ(RaceData::current->racers[0].name, "Player");
    EXPECT_FALSE(RaceData::current->racers[0].TemplateName().empty());
    // Racer 0 is the player, so a Checkpoints race with one racer skips this loop, while a Duel
    // checks just "AI1".
    for (int id = 1; id < RaceData::current->RacerCount(); ++id) {
      EXPECT_EQ(RaceData::current->racers[static_cast<size_t>(id)].name, "AI" + std::to_string(id));
    }
  }
}

TEST_F(AiTest, AnUnknownMapBuildsNoRace) {
  // The first three ids are well formed but name no map; "beginner" already fails on its shape.
  // Either way the error must quote the id and no race may be left behind.
  for (const char* id : {"beginner/m9", "nomode/m1", "2/beginner/m1", "beginner"}) {
    std::string scene;
    std::string error;
    EXPECT_FALSE(RaceSwitches::PrepareMapRace(id, scene, error)) << id;
    EXPECT_NE(error.find(id), std::string::npos) << error;
    EXPECT_FALSE(RaceData::current) << id;
    EXPECT_EQ(RaceSwitches::FindMap(id), nullptr);
  }
}

}  // namespace
}  // namespace ai_test
