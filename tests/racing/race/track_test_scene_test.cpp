/*
 * Runs the real track scene, with its cars, path points, countdown and camera, and checks it from
 * loading to the release of the cars and beyond. A test that needs a special race sets the race
 * data, the debug map or the random seed before loading, because the scene takes them up as it
 * loads; otherwise the debug race runs. Further tests cover car resets, the loading screen that
 * precedes the race, and a tutorial that holds it back.
 */
#include <gtest/gtest.h>

#include "racing/hud/player_car_reset_watcher.h"

#include <set>

#include "core/extensions/persistent_anchor.h"
#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "race_test_support.h"
#include "racing/cameras/follow_camera.h"
#include "racing/hud/race_loader.h"
#include "racing/hud/race_start_countdown.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

namespace race_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The development track scene with the committed car templates, on real physics.
class TrackTestSceneTest : public RaceTest {
 protected:
  // Loads the project's physics settings once the engine is up, so the cars meet the road under
  // the same rules as in the game.
  void SetUp() override {
    RaceTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }

  // A failed assertion here leaves this helper but not the test that called it. The scene is
  // loaded at once, so its objects can be used on the next line.
  void LoadTrack() { ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("TrackTest")); }
  GameController& Game() const { return *GameController::instance; }
  TrackController& Track() const { return *Game().track; }
  Car& CarOf(int id) const { return *Game().cars[static_cast<size_t>(id)]; }
};

TEST_F(TrackTestSceneTest, LoadsWithoutComplaint) {
  LoadTrack();
  Frames(2);
  // Warnings count as failures too, so a new warning raised while the scene loads or in its first
  // two frames breaks this test.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_GT(Track().PointCount(), 3);
  EXPECT_TRUE(Track().CanReset());
  EXPECT_EQ(RaceSession::Current(), static_cast<RaceSession*>(&Game())) << "the scene's race is its session";
}

TEST_F(TrackTestSceneTest, StartedOnItsOwnItRunsTheDebugRace) {
  LoadTrack();
  ASSERT_TRUE(RaceData::current);
  EXPECT_TRUE(RaceData::IsDebug());
  EXPECT_EQ(RaceData::current->raceType, RaceType::Classic);
  ASSERT_EQ(Game().cars.size(), 4u);
  for (int id = 0; id < 4; ++id) {
    // Checked before CarOf, which dereferences the entry.
    ASSERT_TRUE(Game().cars[static_cast<size_t>(id)]) << id;
    EXPECT_EQ(CarOf(id).id, id);
    // The drivetrain holds each car in place until the race starts.
    EXPECT_TRUE(CarOf(id).dt->forcedStop) << "held on the grid";
  }
  EXPECT_EQ(CarOf(0).gameObject().Name(), "CarPlayer0 (Player)");
  EXPECT_TRUE(CarOf(0).isPlayer);
  EXPECT_EQ(CarOf(3).gameObject().Name(), "CarAI3 (AI3)");
}

TEST_F(TrackTestSceneTest, TheResetWatcherUnderTheControllerWatchesThePlayersCar) {
  LoadTrack();
  auto* watcher = Game().gameObject().GetComponentInChildren<PlayerCarResetWatcher>(true);
  ASSERT_NE(watcher, nullptr);
  EXPECT_EQ(watcher->playerCar.Get(), &CarOf(0));
}

TEST_F(TrackTestSceneTest, TheCarsStandOnTheGridOnTheRoad) {
  LoadTrack();
  const TrackStartingLocations& grid = *Track().startLocations;
  // The grid was dropped onto the road under the first path point.
  EXPECT_NEAR(grid.transform().Position().y, 0.1f, 1e-3f);
  // Collects the slot index under each car. As it is a set, two cars on one slot would leave three
  // entries instead of four.
  std::set<int> slots;
  for (int id = 0; id < 4; ++id) {
    const engine::Vector3 at = CarOf(id).transform().Position();
    for (int slot = 0; slot < static_cast<int>(grid.points.size()); ++slot) {
      // Cars are put exactly on their slots, so a millimetre is tolerance enough and cannot match
      // a neighbouring slot.
      if (engine::math::Distance(at, grid.points[static_cast<size_t>(slot)]->transform().Position()) < 1e-3f) {
        slots.insert(slot);
        if (id == 0) {
          EXPECT_GE(slot, 2) << "the player never starts in the first two slots";
        }
      }
    }
  }
  EXPECT_EQ(slots.size(), 4u) << "every car on a slot of its own";
  // Lets the physics settle the cars. The wide height range then rules out a car that fell through
  // the road or was thrown into the air.
  Seconds(2.0f);
  for (int id = 0; id < 4; ++id) {
    const float y = CarOf(id).transform().Position().y;
    EXPECT_GT(y, -0.2f) << id;
    EXPECT_LT(y, 1.5f) << id;
  }
}

TEST_F(TrackTestSceneTest, TheCarsAreReleased4Point8SecondsAfterTheCountdownStarts) {
  LoadTrack();
  EventProbe started;
  started.Listen(Game().started);
  Frames(1);
  // The countdown begins in the first frame, so its start is read here and not before loading.
  const float countdownStart = engine::Time::GameTime();
  ASSERT_TRUE(Game().ui->countdown->gameObject().ActiveSelf()) << "the countdown shows";
  EXPECT_EQ(FollowCamera::instance->target.Get(), &CarOf(0).gameObject()) << "the camera follows the player";
  EXPECT_TRUE(FollowCamera::instance->cam->Enabled()) << "the race camera is on once the pre-race camera ends";
  // Stops two frames before the release; the four frames further down end two frames after it.
  Seconds(GameController::startDelay - 2 * kFrame);
  EXPECT_EQ(started.Count(), 0u);
  EXPECT_TRUE(CarOf(1).dt->forcedStop);
  Seconds(4 * kFrame);
  ASSERT_EQ(started.Count(), 1u);
  // The start can fall only on a frame, hence a tolerance of one and a half frames.
  EXPECT_NEAR(started.times[0] - countdownStart, GameController::startDelay, 1.5f * kFrame);
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(CarOf(id).dt->forcedStop) << id;
  EXPECT_TRUE(Game().raceStarted);
  EXPECT_TRUE(log.Contains("[Game] Race started"));
}

TEST_F(TrackTestSceneTest, TheCountdownBeepsFourTimesAndHides) {
  LoadTrack();
  Frames(1);
  RaceStartCountdown& countdown = *Game().ui->countdown;
  engine::AudioSource& audio = *countdown.GetComponent<engine::AudioSource>();
  std::vector<std::pair<int, bool>> steps;  // (step, high clip) at each new step
  // The first step is already showing after one frame, so it is recorded by hand; the loop notes
  // changes alone.
  int last = countdown.currentSecond;
  steps.push_back({last, audio.Clip() == countdown.highClip});
  // Six seconds of frames, longer than the whole countdown of 4.8 s.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frames(1);
    if (countdown.currentSecond != last) {
      last = countdown.currentSecond;
      steps.push_back({last, audio.Clip() == countdown.highClip});
    }
  }
  // Steps 1 to 3 use the other clip and step 4 the high one. Step 5 is the end, where the clip is
  // changed back and the display hides.
  const std::vector<std::pair<int, bool>> expected = {{1, false}, {2, false}, {3, false}, {4, true}, {5, false}};
  EXPECT_EQ(steps, expected);
  EXPECT_FALSE(countdown.gameObject().ActiveSelf());
}

TEST_F(TrackTestSceneTest, AResetPutsTheCarAheadOfTheNearestPoint) {
  LoadTrack();
  Frames(1);
  Seconds(GameController::startDelay + 0.1f);
  Car& player = CarOf(0);
  const engine::Vector3 before = player.transform().Position();
  // Asked for before the reset, because the reset moves the car and with it the nearest point.
  engine::GameObject* expected = Track().GetNearestResetPoint(before, 0);
  ASSERT_NE(expected, nullptr);
  Game().ResetCar(0);
  EXPECT_LT(engine::math::Distance(player.transform().Position(), expected->transform().Position()), 1e-3f);
  const int nearest = Track().GetNearestPointIndex(before);
  // The track is a loop, so the index wraps: a car near the last point is put on one of the first.
  EXPECT_EQ(expected, Track().points[static_cast<size_t>((nearest + TrackController::resetPointsAhead) %
                                                          Track().PointCount())]
                          .Get());
}

TEST_F(TrackTestSceneTest, AResetInACheckpointRunStopsShortOfTheNextGate) {
  MapData map;
  map.raceType = RaceType::Checkpoints;
  map.laps = 1;
  map.checkpointsTemplateName = "TrackTest_checkpoints";
  map.checkpointTimeout = 300;
  // Set before the scene loads, so that this checkpoint race runs in place of the debug race.
  RaceData::current = std::make_unique<RaceData>(1);
  RaceData::current->map = &map;
  RaceData::current->raceType = RaceType::Checkpoints;
  LoadTrack();
  Frames(1);
  Seconds(GameController::startDelay + 0.1f);
  CheckpointSet* set = Track().GetCheckpointSet();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->CurrentCheckpointIndex(), 0);
  const int count = Track().PointCount();
  // The gate is located by the path point nearest to it, which lets the test compare gates and
  // resets as point indices.
  const int gate = Track().GetNearestPointIndex(set->checkpoints[0]->transform().Position());
  Car& player = CarOf(0);
  // Each start must end at the point just before the gate, even when the car already stands at the
  // gate's point and has to go back one. With the gate at point 0 of 20, a car two short stands at
  // 18 and lands on 19. Adding the count first keeps the index from going negative.
  for (int before : {2, 1, 0}) {
    SCOPED_TRACE(before);
    // The car stopped `before` points short of the gate's point, the gate still ahead.
    const engine::Vector3 at = Track().points[static_cast<size_t>((gate - before + count) % count)]->transform().Position();
    player.transform().SetPosition(at);
    // The car was moved through its transform, so the physics is brought up to date before the
    // reset relies on it.
    engine::Physics::SyncTransforms();
    Game().ResetCar(0);
    const int landed = Track().GetNearestPointIndex(player.transform().Position());
    EXPECT_EQ(landed, (gate - 1 + count) % count) << "the point before the gate's, never past it";
  }
  // None of the three moves and resets may count as driving through the gate.
  EXPECT_EQ(set->CurrentCheckpointIndex(), 0);
}

TEST_F(TrackTestSceneTest, TheDataRootAndTheDebugMapLiveUnderThePersistentAnchor) {
  LoadTrack();
  engine::Transform* anchor = PersistentAnchor::Get();
  engine::Transform* data = anchor->Find("DataManager");
  engine::Transform* map = anchor->Find("DebugMapData");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(map, nullptr);
  // Compares addresses: the component under the anchor must be the very instance that the rest of
  // the game uses.
  EXPECT_EQ(data->gameObject().GetComponent<DataManager>(), &DataManager::Instance());
  EXPECT_EQ(map->gameObject().GetComponent<DebugMapData>(), &DebugMapData::Instance());
  // Read through the components' fields from their templates.
  EXPECT_EQ(DataManager::Instance().carDataManager.Count(), 10);
  EXPECT_EQ(DebugMapData::Instance().laps, 2);
  EXPECT_EQ(DebugMapData::Instance().track, TrackType::TrackTest);
  EXPECT_EQ(DebugMapData::Instance().mapAIData.aiCars.size(), 5u);
  // The debug race refers to the map itself and not to a copy, so changes to the map's fields
  // reach the race.
  EXPECT_EQ(RaceData::current->map, &DebugMapData::Instance());
}

TEST_F(TrackTestSceneTest, TheLoadingScreenHandsOverToTheRace) {
  // The loader takes its race from the race data, so this comes before the screen is created.
  RaceData::SetDebugRace(4);
  EventProbe loaded, hidden, started;
  loaded.Listen(RaceLoader::LoadingFinishedEvent);
  hidden.Listen(RaceLoader::HidingFinishedEvent);
  engine::GameObject* screen = engine::GameObject::Create("RaceLoader");
  screen->AddComponent<RaceLoader>()->Init();
  // Half a second past the show time the track is loaded and its controller exists, but the extra
  // loading time is still running.
  Seconds(RaceLoader::showTime + 0.5f);
  ASSERT_EQ(engine::SceneManager::Get().ActiveSceneName(), "TrackTest");
  ASSERT_TRUE(GameController::instance);
  EXPECT_EQ(hidden.Count(), 0u) << "the race waits for the extra second of loading";
  EXPECT_FALSE(GameController::instance->raceStarted);
  // Can be subscribed only now, as the controller came with the scene; the race has not started,
  // so no raise is missed.
  started.Listen(GameController::instance->started);
  Seconds(RaceLoader::extraLoadingTime + 0.1f);
  ASSERT_EQ(loaded.Count(), 1u);
  ASSERT_EQ(hidden.Count(), 1u);
  EXPECT_FALSE(RaceLoader::instance) << "the screen is removed when it hides";
  Seconds(GameController::startDelay + 0.1f);
  ASSERT_EQ(started.Count(), 1u);
  // The delay counts from the moment the screen hides, not from the moment the scene loads.
  EXPECT_NEAR(started.times[0] - hidden.times[0], GameController::startDelay, 1.5f * kFrame);
}

TEST_F(TrackTestSceneTest, NoCarOnTheGridIsWarnedOfTheWrongWayBeforeTheStart) {
  // The player's slot is drawn from the seed; the back rows lie two points behind the line.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before loading, because the grid slots are drawn as the cars are placed. Every pass
    // loads the scene anew.
    engine::Random::Shared().Seed(seed);
    LoadTrack();
    // Ends 0.2 s short of the release, with the cars still held on the grid.
    Seconds(GameController::startDelay - 0.2f);
    EXPECT_FALSE(Track().IsWrongWayShown());
    EXPECT_FALSE(log.Contains("Wrong way!"));
  }
}

// A map that asks for the tutorial holds the race until the player closes it; the race camera
// and HUD show behind it.
class TutorialRaceTest : public TrackTestSceneTest {
 protected:
  void SetUp() override {
    TrackTestSceneTest::SetUp();
    // Set after the base set-up, when the map can be created, and before any test loads the track.
    DebugMapData::Instance().showTutorial = true;
  }
  void TearDown() override {
    // Cleared before the base class tears the engine down, while the map still exists, so the
    // setting cannot reach a later test.
    DebugMapData::Instance().showTutorial = false;
    TrackTestSceneTest::TearDown();
  }
};

TEST_F(TutorialRaceTest, TheRaceWaitsForTheTutorialAndStartsAfterItCloses) {
  LoadTrack();
  EventProbe started;
  started.Listen(Game().started);
  // One second longer than a normal countdown, so a race that ignored the tutorial would have
  // started by now.
  Seconds(GameController::startDelay + 1.0f);
  auto tutorials = engine::World::Get().FindObjectsOfType<TutorialWindow>();
  ASSERT_EQ(tutorials.size(), 1u);
  EXPECT_EQ(started.Count(), 0u) << "the race waits behind the tutorial";
  tutorials[0]->ButtonPressed();
  // The second press comes while the window is still sliding away and must not start the race
  // again.
  tutorials[0]->ButtonPressed();
  // Covers the slide and then a full countdown, since the countdown begins after the window has
  // closed.
  Seconds(TutorialWindow::slideTime + GameController::startDelay + 0.5f);
  EXPECT_EQ(started.Count(), 1u) << "closed once, the race starts once";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace race_test
