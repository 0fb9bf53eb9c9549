/*
 * Sets up the track for each distinct combination of scene, direction and layouts that the
 * campaign data names, and checks that the layouts fit the driving chain. The setups are gathered
 * from the JSON files while the tests are registered, and each becomes one test. Build then fills
 * the map and race data, creates the track objects of the scene and initialises the controller.
 * The checks express positions as the index of the nearest chain point, so order along the lap
 * becomes a comparison of integers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/register_types.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "data/register_types.h"
#include "platform/app/register_types.h"
#include "platform/physics/physics.h"
#include "platform/resources/object_template.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "racing/race/register_types.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/track_bonus_placement.h"
#include "racing/track/track_bonus_set.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_moving_object.h"
#include "racing/track/track_start_set.h"
#include "racing/vehicle/register_types.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace layouts_test {
namespace {

using engine::GameObject;
using engine::Json;
using engine::Vector3;

// A file that cannot be opened gives a null value. Text that does not parse gives a discarded one,
// because exceptions are switched off by the last argument. Neither is an object or an array, so
// CollectMaps finds nothing in them.
Json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) return Json();
  return Json::parse(in, nullptr, false);
}

// One way a campaign map sets up its track: the scene, the variant and direction and the
// layouts it names.
struct TrackSetup {
  std::string scene;
  std::string raceType;
  int pathVariant = 0;
  bool isReverse = false;
  std::string start, checkpoints, bonus, traffic;

  // A tuple of references to the fields, made for the comparison below and not to be kept longer
  // than the object. A new field must be added here, or setups that differ in it alone would be
  // merged.
  auto Key() const { return std::tie(scene, raceType, pathVariant, isReverse, start, checkpoints, bonus, traffic); }
  bool operator<(const TrackSetup& other) const { return Key() < other.Key(); }
};

// Any other track name ends up at the development scene, so a new track needs a line here to be
// tested in its own scene.
std::string SceneOf(const std::string& track) {
  if (track == "Track1") return "city_velmo";
  if (track == "Track2") return "city_velmo_map2";
  if (track == "Track3") return "Velmo_map_3";
  return "TrackTest";
}

// Walks the whole document and takes any object with both a race type and a track for a map,
// wherever it is nested. Missing optional entries become 0, false or an empty name, and an empty
// name means that the map has no such layout.
void CollectMaps(const Json& value, std::set<TrackSetup>& setups) {
  if (value.is_object()) {
    if (value.contains("raceType") && value.contains("track")) {
      TrackSetup setup;
      setup.scene = SceneOf(value["track"].get<std::string>());
      setup.raceType = value["raceType"].get<std::string>();
      setup.pathVariant = value.value("pathVariant", 0);
      setup.isReverse = value.value("isReverse", false);
      setup.start = value.value("startSetTemplateName", std::string());
      // The set only counts in a checkpoint run.
      if (setup.raceType == "Checkpoints") setup.checkpoints = value.value("checkpointsTemplateName", std::string());
      if (value.contains("bonusSet")) setup.bonus = value["bonusSet"].value("bonusSetTemplateName", std::string());
      setup.traffic = value.value("movingObjectSetTemplateName", std::string());
      setups.insert(setup);
    }
    // Goes on into the children even after a match, so maps nested inside another map are found
    // too.
    for (const auto& [key, child] : value.items()) CollectMaps(child, setups);
  } else if (value.is_array()) {
    for (const Json& child : value) CollectMaps(child, setups);
  }
}

// Runs before any fixture is set up, so it may use files but nothing of the engine. Both files
// feed one set, which drops repeats across them and gives a sorted, stable order.
std::vector<TrackSetup> CampaignSetups() {
  std::set<TrackSetup> setups;
  CollectMaps(ReadJson(std::string(VELMO_ASSET_DIR) + "/Prefabs/DataManager.json"), setups);
  CollectMaps(ReadJson(std::string(VELMO_ASSET_DIR) + "/Prefabs/DebugMapData.json"), setups);
  return {setups.begin(), setups.end()};
}

// The test framework takes letters, digits and underscores in a name and needs each name to be
// unique. The index at the end tells apart setups that differ just in their layouts, as in
// city_velmo_Classic_v0_reverse_3.
std::string SetupName(const ::testing::TestParamInfo<TrackSetup>& info) {
  const TrackSetup& s = info.param;
  std::string name = s.scene + "_" + s.raceType + "_v" + std::to_string(s.pathVariant) + (s.isReverse ? "_reverse" : "") +
                     (s.traffic.empty() ? "" : "_traffic") + "_" + std::to_string(info.index);
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Distance on the ground, so the height at which a bonus floats does not count.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The track objects of the scene, the track controller set up for the map as a race would.
class LayoutRaceSetupTest : public testing_support::EngineTest, public ::testing::WithParamInterface<TrackSetup> {
 protected:
  // The component types have to be registered before Build creates objects from JSON, where
  // components are given by name.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterRacingVehicleTypes();
    RegisterRacingRaceTypes();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }

  // Called by the test and not by SetUp, so that the test can start capturing the log first.
  // Returns null if the scene has no track controller. The race data is filled before Init, which
  // sets up the layouts for the current map.
  TrackController* Build(const TrackSetup& setup) {
    map.raceType = setup.raceType == "Checkpoints" ? RaceType::Checkpoints : RaceType::Classic;
    map.pathVariant = setup.pathVariant;
    map.isReverse = setup.isReverse;
    map.startSetTemplateName = setup.start;
    map.checkpointsTemplateName = setup.checkpoints;
    map.checkpointTimeout = 100;
    map.bonusSet.bonusSetTemplateName = setup.bonus;
    map.bonusSet.goldBonus.amount = 30;
    map.movingObjectSetTemplateName = setup.traffic;
    RaceData::current = std::make_unique<RaceData>(setup.raceType == "Checkpoints" ? 1 : 4);
    // A plain pointer to the fixture's member: the map must live as long as the track is in use,
    // so it cannot be a local of this method.
    RaceData::current->map = &map;
    RaceData::current->raceType = map.raceType;

    const Json scene = ReadJson(std::string(VELMO_ASSET_DIR) + "/Scenes/" + setup.scene + ".json");
    Json roots = Json::array();
    for (const Json& root : scene["objects"]) {
      const std::string name = root.value("name", std::string());
      // Just the roots that make up the track are created. Cars, cameras or a HUD elsewhere in the
      // scene would add cost and log messages that have nothing to do with layouts.
      if (name == "Track" || name == "Paths" || name == "TrackController" || name == "StartGrid" || name == "Arrows") {
        roots.push_back(root);
      }
    }
    engine::InstantiateRoots(roots, "Scenes/" + setup.scene);
    TrackController* track = engine::World::Get().FindObjectOfType<TrackController>();
    if (track) track->Init();
    return track;
  }

  MapData map;
};

TEST_P(LayoutRaceSetupTest, TheTrackSetsUpTheMapsLayoutsAlongItsDrivingChain) {
  const TrackSetup& setup = GetParam();
  // Must exist before Build, as the messages of interest are written during the setup.
  testing_support::LogCapture log;
  TrackController* track = Build(setup);
  ASSERT_NE(track, nullptr) << setup.scene;
  for (const auto& line : log.Lines()) {
    // Judges messages about the track and its layouts alone. Warnings from other parts do not fail
    // the test.
    if (line.text.find("TrackLayouts") != std::string::npos || line.text.find("[Track") != std::string::npos) {
      EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
  }
  ASSERT_GT(track->PointCount(), 3);
  auto pointAt = [&](int i) { return track->points[static_cast<size_t>(i)]->transform().Position(); };
  const int n = track->PointCount();

  // The chain starts at the start line and runs in the direction the layouts were made for.
  if (!setup.start.empty()) {
    TrackStartSet* start = engine::World::Get().FindObjectOfType<TrackStartSet>();
    ASSERT_NE(start, nullptr) << setup.start;
    ASSERT_NE(start->startPoint.Get(), nullptr) << setup.start;
    // Point 0 has to lie at the start line of the layout, since the index checks below count from
    // there.
    EXPECT_LT(engine::math::Distance(start->startPoint->transform().Position(), pointAt(0)), 1.0f) << setup.start;
  }
  if (!setup.checkpoints.empty()) {
    CheckpointSet* set = engine::World::Get().FindObjectOfType<CheckpointSet>();
    ASSERT_NE(set, nullptr) << setup.checkpoints;
    ASSERT_GE(set->CheckpointCount(), 2) << setup.checkpoints;
    // Below any index, so a first gate at point 0 passes.
    int previous = -1;
    for (int k = 0; k < set->CheckpointCount(); ++k) {
      Checkpoint* gate = set->checkpoints[static_cast<size_t>(k)].Get();
      ASSERT_NE(gate, nullptr) << setup.checkpoints << " gate " << k;
      const Vector3 p = gate->transform().Position();
      const int nearest = track->GetNearestPointIndex(p);
      // Equal indices are accepted, because two gates close together can share their nearest
      // point. A smaller index would mean driving backwards to reach the next gate.
      EXPECT_GE(nearest, previous) << setup.checkpoints << " gate " << k << " lies behind the gate before it";
      previous = nearest;
      // It faces the way the chain runs there.
      const Vector3 ahead = pointAt((nearest + 1) % n) - pointAt(nearest);
      const Vector3 forward = gate->transform().Forward();
      // A positive product on the ground plane means that gate and chain point less than 90
      // degrees apart. A layout made for the other direction would give a negative one.
      EXPECT_GT(forward.x * ahead.x + forward.z * ahead.z, 0.0f) << setup.checkpoints << " gate " << k;
    }
    // The gates spread over the lap rather than bunching at its start.
    EXPECT_GT(previous, n / 2) << setup.checkpoints;
  }
  if (!setup.bonus.empty()) {
    TrackBonusSet* bonus = engine::World::Get().FindObjectOfType<TrackBonusSet>();
    ASSERT_NE(bonus, nullptr) << setup.bonus;
    // Each of the four kinds of bonus must have at least one placement, and each placement must
    // lie within 10 units of the chain.
    for (const auto* group : {&bonus->goldPlacements, &bonus->expPlacements, &bonus->nitroPlacements, &bonus->repairPlacements}) {
      EXPECT_FALSE(group->empty()) << setup.bonus;
      for (const auto& placement : *group) {
        ASSERT_NE(placement.Get(), nullptr) << setup.bonus;
        const Vector3 p = placement->transform().Position();
        const int nearest = track->GetNearestPointIndex(p);
        EXPECT_LT(Horizontal(p, pointAt(nearest)), 10.0f) << setup.bonus << " " << placement->gameObject().Name();
        // Not among the cars on the grid, which stands behind point 0.
        EXPECT_GT(nearest, 0) << setup.bonus << " " << placement->gameObject().Name();
        // The last two points lead up to the start line, where the grid stands. With 40 points a
        // bonus may be nearest to points 1 to 37.
        EXPECT_LT(nearest, n - 2) << setup.bonus << " " << placement->gameObject().Name();
      }
    }
  }
  if (!setup.traffic.empty()) {
    const auto vehicles = engine::World::Get().FindObjectsOfType<TrackMovingObject>(true);
    EXPECT_GE(vehicles.size(), 3u) << setup.traffic;
    EXPECT_LE(vehicles.size(), 5u) << setup.traffic;
    int forward = 0;
    // Counts the vehicles that run with the race. At least one must do so and at least one must
    // come the other way, so with 4 vehicles the count lies between 1 and 3.
    for (const TrackMovingObject* vehicle : vehicles) forward += vehicle->forward ? 1 : 0;
    EXPECT_GE(forward, 1) << setup.traffic;
    EXPECT_LT(forward, static_cast<int>(vehicles.size())) << setup.traffic;
  }
}

// The suite grows with the campaign data: a map with a new combination gets its own test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Campaign, LayoutRaceSetupTest, ::testing::ValuesIn(CampaignSetups()), SetupName);

}  // namespace
}  // namespace layouts_test
