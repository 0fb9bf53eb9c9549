/*
 * Tests the loading screen from its template to the hand-over to the race. Most tests put a map
 * into the shared race description, start a screen and read its display fields. Others spawn it
 * without initialising it, change fields and then call Init, or step frames and compare the times
 * of its events. The last group swaps the asset root for a linked copy with entries left out, to
 * see how loading copes without them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/app/device.h"
#include "data/options.h"
#include "loader_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/base/app_paths.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "racing/race/game_controller.h"

namespace loader_test {
namespace {

// One frame at 60 per second. The timing tolerances below are multiples of it, since events and
// scene changes can only be seen frame by frame.
constexpr float kFrame = 1.0f / 60.0f;

std::string SceneName() { return engine::SceneManager::Get().ActiveSceneName(); }

// ---------------------------------------------------------------- what the screen shows

TEST_F(LoaderTest, EachRaceTypeShowsItsInstructionAndAnyOtherValueTheFallback) {
  struct Case {
    RaceType type;
    const char* instruction;
  };
  // The last two values are cast from numbers outside the named types, one above and one below, to
  // reach the fallback text.
  const Case cases[] = {
      {RaceType::Classic, "Get to the finish line first"},
      {RaceType::Duel, "Race or destroy the opponent"},
      {RaceType::Checkpoints, "Go through the checkpoints"},
      {RaceType::Destruction, "There can be only one"},
      {RaceType::Elimination, "Don't be last when timer reaches 0"},
      {static_cast<RaceType>(5), "Alea iacta est"},
      {static_cast<RaceType>(-1), "Alea iacta est"},
  };
  // Maps and screens pile up within the loop; each pass points the race description at its own map
  // and reads only the screen it has just started.
  for (const Case& c : cases) {
    RaceOn(AddMap(c.type));
    RaceLoader& screen = StartScreen();
    EXPECT_EQ(screen.instructionDisplay->text, c.instruction) << static_cast<int>(c.type);
  }
}

TEST_F(LoaderTest, LapCountsAboveNineShowADash) {
  // 9 is the last count shown as a number and 10 the first shown as a dash, so both sides of the
  // limit are covered.
  const std::pair<int, const char*> cases[] = {{1, "1"}, {9, "9"}, {10, " - "}, {12, " - "}};
  for (const auto& [laps, shown] : cases) {
    MapData& map = AddMap(RaceType::Classic);
    // Replaces the 3 laps from AddMap before the screen starts, because the screen fills in its
    // texts while starting.
    map.laps = laps;
    RaceOn(map);
    EXPECT_EQ(StartScreen().mapLapsDisplay->text, shown) << laps << " laps";
  }
}

TEST_F(LoaderTest, ShowsTheMapsNameItsModeAndThePickupsOfTheTrack) {
  RaceOn(AddMap(RaceType::Duel));
  RaceLoader& screen = StartScreen();
  EXPECT_EQ(screen.mapNameDisplay->text, "Test Map");
  EXPECT_EQ(screen.modeDisplay->text, "Test Mode");
  // 25, 15 and 4 are the gold, experience and repair amounts that AddMap gives each map.
  EXPECT_EQ(screen.bonusGoldDisplay->text, "25");
  EXPECT_EQ(screen.bonusXPDisplay->text, "15");
  EXPECT_EQ(screen.bonusHPDisplay->text, "4");
}

TEST_F(LoaderTest, TheDebugRaceShowsTheDebugMapWithoutAMode) {
  // RaceOn is not called here, so the race description is still the debug race chosen in SetUp.
  RaceLoader& screen = StartScreen();
  EXPECT_EQ(screen.mapNameDisplay->text, RaceData::current->map->displayName);
  EXPECT_EQ(screen.modeDisplay->text, "");
  EXPECT_EQ(screen.instructionDisplay->text, "Get to the finish line first");
}

TEST_F(LoaderTest, TheRewardsAreWhatTheGoalCanStillPay) {
  struct Case {
    std::vector<bool> completed;
    float multiplier;
    bool shown;
    const char *gold, *vip, *xp;
  };
  // The totals add up three steps of 300/200/100 gold, 3/2/1 VIP and 30/20/10 experience. With all
  // steps won at half pay, VIP is 1.5, 1 and 0.5, rounded up one by one to 2 + 1 + 1 = 4; rounding
  // the sum of 3 would give 3. With only the gold step won, gold is 150 + 200 + 100 = 450.
  const Case cases[] = {
      {{false, false, false}, 0.5f, true, "600", "6", "60"},
      // The gold step was won before: it pays half, each part rounded up (1.5 VIP gives 2).
      {{true, false, false}, 0.5f, true, "450", "5", "45"},
      {{true, true, true}, 0.5f, true, "300", "4", "30"},
      // Every step won and nothing paid for repeats: the reward block hides.
      {{true, true, true}, 0.0f, false, "", "", ""},
  };
  for (const Case& c : cases) {
    MapData& map = AddMap(RaceType::Classic, c.multiplier);
    // Step 0 is the gold step, so the flags in the table run from best to worst.
    for (size_t i = 0; i < c.completed.size(); ++i) map.goal.steps[i].completed = c.completed[i];
    RaceOn(map);
    RaceLoader& screen = StartScreen();
    SCOPED_TRACE(testing::Message() << "multiplier " << c.multiplier << ", gold step won " << c.completed[0]);
    EXPECT_EQ(screen.rewardsGroup->ActiveSelf(), c.shown);
    // The texts of a hidden block are not checked, which is why the last case leaves them blank.
    if (!c.shown) continue;
    EXPECT_EQ(screen.rewardGoldDisplay->text, c.gold);
    EXPECT_EQ(screen.rewardVipDisplay->text, c.vip);
    EXPECT_EQ(screen.rewardXPDisplay->text, c.xp);
  }
}

TEST_F(LoaderTest, TheTrophyIconIsTheTrophyAlreadyWonOnTheMap) {
  struct Case {
    std::vector<bool> completed;
    const char* icon;
  };
  // The best step won decides. In the last case gold was won without the lower steps, and the icon
  // is still gold.
  const Case cases[] = {
      {{false, false, false}, "TrophyNone"},
      {{false, false, true}, "TrophyBronze"},
      {{false, true, true}, "TrophySilver"},
      {{true, true, true}, "TrophyGold"},
      {{true, false, false}, "TrophyGold"},
  };
  for (const Case& c : cases) {
    MapData& map = AddMap(RaceType::Classic);
    for (size_t i = 0; i < c.completed.size(); ++i) map.goal.steps[i].completed = c.completed[i];
    RaceOn(map);
    RaceLoader& screen = StartScreen();
    ASSERT_TRUE(screen.positionIcon->sprite) << c.icon;
    EXPECT_EQ(screen.positionIcon->sprite->Name(), c.icon);
  }
}

TEST_F(LoaderTest, TheTemplateReadsCleanlyAndNamesEveryPart) {
  // The screen is deliberately not initialised, so whatever the log holds comes from set-up and
  // reading the template, not from the screen starting.
  RaceLoader& screen = SpawnScreen();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  // Loops over the addresses of the fields, so each check tests the reference the template filled
  // in.
  for (const auto* text : {&screen.mapNameDisplay, &screen.mapLapsDisplay, &screen.modeDisplay,
                           &screen.instructionDisplay, &screen.rewardGoldDisplay, &screen.rewardXPDisplay,
                           &screen.rewardVipDisplay, &screen.bonusGoldDisplay, &screen.bonusXPDisplay,
                           &screen.bonusHPDisplay}) {
    EXPECT_TRUE(*text);
  }
  EXPECT_TRUE(screen.topGroup && screen.botGroup && screen.rewardsGroup && screen.barTransform);
  EXPECT_TRUE(screen.positionIcon && screen.picDisplay);
  EXPECT_TRUE(screen.isVisible);
  // With fewer than two splashes there would be nothing to choose between.
  ASSERT_GE(screen.splashes.size(), 2u);
  for (const auto& splash : screen.splashes) EXPECT_TRUE(splash.sprite);
  EXPECT_FALSE(screen.audioClips.empty());
}

// ---------------------------------------------------------------- splash pictures

TEST_F(LoaderTest, ASnappedPictureKeepsItsEdgeOnTheScreensEdge) {
  using Snap = RaceLoader::Splash::SplashEdgeSnap;
  struct Case {
    int width, height;
    Snap snap;
    float shift;
  };
  // The shift is the difference between the 16:9 width and the screen's width, both relative to
  // the height. 2340x1080 is 2.167 against 1.778, so a left snap moves the picture by -0.389, to
  // the left; on 1024x768 the same snap moves it to the right. At 16:9 both snaps give 0.
  const Case cases[] = {
      {1024, 768, Snap::Left, 16.0f / 9.0f - 4.0f / 3.0f},  // 0.444 to the right
      {1024, 768, Snap::Right, 4.0f / 3.0f - 16.0f / 9.0f},
      {1024, 768, Snap::None, 0.0f},
      {1280, 720, Snap::Left, 0.0f},
      {1280, 720, Snap::Right, 0.0f},
      {2340, 1080, Snap::Left, 16.0f / 9.0f - 2340.0f / 1080.0f},
      {2340, 1080, Snap::Right, 2340.0f / 1080.0f - 16.0f / 9.0f},
  };
  for (const Case& c : cases) {
    // The size must be set before Init, which places the picture.
    SetScreen(c.width, c.height);
    RaceLoader& screen = SpawnScreen();
    // Read before Init moves the picture, since the expected value is a shift from the authored
    // position.
    const float authoredX = screen.picDisplay->transform().LocalPosition().x;
    // A copy, because the next line replaces the list it comes from.
    const auto sprite = screen.splashes[0].sprite;
    // With a single entry left, the random choice can only fall on the picture and snap under
    // test.
    screen.splashes = {{sprite, c.snap}};
    screen.Init();
    EXPECT_EQ(screen.picDisplay->sprite, sprite);
    EXPECT_NEAR(screen.picDisplay->transform().LocalPosition().x - authoredX, c.shift, 1e-5f)
        << c.width << "x" << c.height << " snap " << static_cast<int>(c.snap);
  }
  EXPECT_NEAR(16.0f / 9.0f - 4.0f / 3.0f, 0.444f, 1e-3f);
}

TEST_F(LoaderTest, EachScreenShowsOneOfTheSplashesAtRandom) {
  // If the picks are even and independent, 40 screens miss one of three splashes about three times
  // in ten million runs, so a failure here points to a splash that is never chosen.
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    RaceLoader& screen = StartScreen();
    const int index = screen.SplashIndex();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(screen.splashes.size()));
    EXPECT_EQ(screen.picDisplay->sprite, screen.splashes[static_cast<size_t>(index)].sprite);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 3u) << "every authored splash turns up";
}

// ---------------------------------------------------------------- showing

TEST_F(LoaderTest, ThePanelsSlideInAndThePictureFadesInOverASecond) {
  RaceLoader& screen = StartScreen();
  EXPECT_TRUE(screen.gameObject().IsPersistent());
  EXPECT_TRUE(screen.gameObject().ActiveSelf());
  EXPECT_EQ(screen.transform().Position(), RaceLoader::spawnPosition);
  // The panels start at 4 and -4 and come to rest at 0.75 and -0.75.
  EXPECT_FLOAT_EQ(screen.topGroup->transform().LocalPosition().y, 4.0f);
  EXPECT_FLOAT_EQ(screen.botGroup->transform().LocalPosition().y, -4.0f);
  EXPECT_FLOAT_EQ(screen.picDisplay->color.a, 0.0f);

  Seconds(0.5f);
  EXPECT_NEAR(screen.picDisplay->color.a, 0.5f, 1.5f * kFrame);
  // Halfway through, the panel only has to be somewhere between start and rest; the test doesn't
  // fix the curve of the movement.
  const float topHalfway = screen.topGroup->transform().LocalPosition().y;
  EXPECT_LT(topHalfway, 4.0f);
  EXPECT_GT(topHalfway, 0.75f);

  // Two frames beyond the full second let the animations reach their end, so exact values can be
  // expected afterwards.
  Seconds(0.5f + 2 * kFrame);
  EXPECT_FLOAT_EQ(screen.picDisplay->color.a, 1.0f);
  EXPECT_FLOAT_EQ(screen.topGroup->transform().LocalPosition().y, 0.75f);
  EXPECT_FLOAT_EQ(screen.botGroup->transform().LocalPosition().y, -0.75f);
  EXPECT_FALSE(log.Contains("[Scenes] Scene")) << "loading waits until the screen has shown";
}

TEST_F(LoaderTest, IsVisibleWhileTheScreenLives) {
  EXPECT_FALSE(RaceLoader::IsVisible());
  RaceLoader& screen = StartScreen();
  EXPECT_TRUE(RaceLoader::IsVisible());
  EXPECT_EQ(RaceLoader::instance.Get(), &screen);
  EventTimes hidden;
  hidden.Listen(RaceLoader::HidingFinishedEvent);
  screen.Hide();
  // No frame is stepped after Hide, so the event must fire and the instance must clear within the
  // call itself.
  EXPECT_EQ(hidden.Count(), 1u);
  EXPECT_FALSE(RaceLoader::instance) << "a destroyed screen counts as none";
  EXPECT_FALSE(RaceLoader::IsVisible());
}

TEST_F(LoaderTest, AJingleThatIsMissingCostsALogLineAndOneThatExistsPlaysAtTheSoundVolume) {
  // Set before either screen is initialised, because the playing source is expected to have taken
  // this volume.
  Options::SetSoundVolume(0.3f);
  RaceLoader& missing = SpawnScreen();
  missing.audioClips = {"Sounds/Loader/NoSuchJingle"};
  missing.Init();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[RaceLoader] No jingle \"Sounds/Loader/NoSuchJingle\""));
  // The audio source is there even without a jingle; it just stays silent.
  EXPECT_FALSE(missing.GetComponent<engine::AudioSource>()->IsPlaying());

  RaceLoader& present = SpawnScreen();
  present.audioClips = {"Sounds/UI/Bonus"};
  present.Init();
  auto* audio = present.GetComponent<engine::AudioSource>();
  EXPECT_TRUE(audio->IsPlaying());
  ASSERT_TRUE(audio->Clip());
  EXPECT_EQ(audio->Clip()->Path(), "Sounds/UI/Bonus");
  EXPECT_FLOAT_EQ(audio->Volume(), 0.3f);
}

TEST_F(LoaderTest, TheScreenPlaysOneOfItsAuthoredJingles) {
  RaceLoader& screen = StartScreen();
  auto* audio = screen.GetComponent<engine::AudioSource>();
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(audio->Clip()) << "the loader's jingles are in Sounds/Loader";
  EXPECT_TRUE(audio->IsPlaying());
  // The template lists several clips as paths and one is picked, so the test accepts any of them.
  EXPECT_NE(std::find(screen.audioClips.begin(), screen.audioClips.end(), audio->Clip()->Path()),
            screen.audioClips.end());
  EXPECT_FALSE(log.Contains("[RaceLoader] No jingle"));
}

// ---------------------------------------------------------------- loading and hand-over

TEST_F(LoaderTest, TheBarFollowsTheLoadOfTheTrackScene) {
  // Spawned rather than started, so the bar's full scale can be read before Init sets the progress
  // to 0.
  RaceLoader& screen = SpawnScreen();
  const engine::Vector3 full = screen.barTransform->transform().LocalScale();
  ASSERT_GT(full.x, 0.0f);
  screen.Init();
  EXPECT_EQ(screen.BarProgress(), 0.0f);
  std::vector<float> during;
  // The frame limit keeps a load that never ends from hanging the test; the scene name is asserted
  // after the loop.
  for (int frame = 0; frame < 240 && SceneName() != "TrackTest"; ++frame) {
    Frames(1);
    // Leaves before sampling. The loop condition would notice the new scene only after a value
    // from that frame had gone into the list, and the list is meant to hold progress from before
    // the scene is active.
    if (SceneName() == "TrackTest") break;
    const float progress = screen.BarProgress();
    const engine::Vector3 scale = screen.barTransform->transform().LocalScale();
    // The bar's width shows the progress; its height and depth stay.
    EXPECT_FLOAT_EQ(scale.y, full.y);
    EXPECT_FLOAT_EQ(scale.z, full.z);
    EXPECT_NEAR(scale.x, full.x * progress, 1e-5f);
    // Half a frame is taken off so that rounding in the summed frame times can't put the last
    // waiting frame on the wrong side.
    if (engine::Time::GameTime() < RaceLoader::showTime - kFrame / 2) {
      EXPECT_EQ(progress, 0.0f) << "nothing loads while the screen shows";
    }
    during.push_back(progress);
  }
  ASSERT_EQ(SceneName(), "TrackTest");
  std::vector<float> steps;
  for (float p : during) {
    // Drops the waiting time and repeated values: 0, 0, 0.3, 0.3, 0.6 becomes 0.3, 0.6. The result
    // must then rise strictly, so the bar never runs backwards.
    if (p > 0.0f && (steps.empty() || p != steps.back())) steps.push_back(p);
  }
  ASSERT_GE(steps.size(), 3u) << "the bar fills in steps while the scene loads";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]);
  EXPECT_LT(steps.back(), 1.0f) << "full only once the scene is active";
  // The bar gets one more frame to show the finished load; the screen must still be there, as it
  // stays for the extra loading time.
  Frames(1);
  ASSERT_TRUE(RaceLoader::instance);
  EXPECT_EQ(screen.BarProgress(), 1.0f);
  EXPECT_NEAR(screen.barTransform->transform().LocalScale().x, full.x, 1e-6f);
}

TEST_F(LoaderTest, LoadingFinishesOnceAndOneSecondAfterTheTrackSceneIsLoaded) {
  EventTimes finished, hidden, started;
  finished.Listen(RaceLoader::LoadingFinishedEvent);
  hidden.Listen(RaceLoader::HidingFinishedEvent);
  RaceLoader& screen = StartScreen();
  float sceneAt = -1.0f;
  for (int frame = 0; frame < 240 && sceneAt < 0; ++frame) {
    Frames(1);
    // The scene's time is known only to the frame, hence the tolerance of one and a half frames
    // below.
    if (SceneName() == "TrackTest") sceneAt = engine::Time::GameTime();
  }
  ASSERT_GE(sceneAt, RaceLoader::showTime);
  ASSERT_TRUE(GameController::instance) << "the track scene runs during the extra second";
  // The controller exists only once the track scene runs, so this listener can't be attached with
  // the other two at the top.
  started.Listen(GameController::instance->started);
  // Stops a frame and a half early, so the event can't fall inside the loop through rounding. Up
  // to there, nothing may have finished or started.
  while (engine::Time::GameTime() < sceneAt + RaceLoader::extraLoadingTime - 1.5f * kFrame) {
    Frames(1);
    ASSERT_EQ(finished.Count(), 0u) << "at " << engine::Time::GameTime() - sceneAt << " s after the scene";
    EXPECT_FALSE(screen.isLoaded);
    EXPECT_FALSE(GameController::instance->raceStarted);
  }
  // Covers the rest of the extra time and the start delay, and leaves room for a second, unwanted
  // event to be counted.
  Seconds(5.0f);
  ASSERT_EQ(finished.Count(), 1u);
  EXPECT_NEAR(finished.times[0] - sceneAt, RaceLoader::extraLoadingTime, 1.5f * kFrame);
  // The race controller hides the screen at once and starts its countdown.
  ASSERT_EQ(hidden.Count(), 1u);
  // The two times are equal because the screen is hidden in the same frame in which loading
  // finishes.
  EXPECT_FLOAT_EQ(hidden.times[0], finished.times[0]);
  EXPECT_FALSE(RaceLoader::instance);
  ASSERT_EQ(started.Count(), 1u);
  EXPECT_NEAR(started.times[0] - hidden.times[0], GameController::startDelay, 1.5f * kFrame);
}

// ---------------------------------------------------------------- resources that are missing

// An asset root with everything of the real one except the entries named.
class LoaderWithoutTest : public LoaderTest {
 protected:
  // Must be called before a screen is spawned or started. Entries are given relative to the asset
  // root with forward slashes, and either a folder or a single file can be left out.
  void Without(std::vector<std::string> leftOut) {
    namespace fs = std::filesystem;
    realRoot = engine::AppPaths::AssetRoot();
    // The process number and the test name keep test runs side by side from sharing a folder.
    tempRoot = fs::temp_directory_path() / ("velmo-loader-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(tempRoot);
    Mirror(realRoot, tempRoot, "", leftOut);
    engine::AppPaths::SetAssetRoot(tempRoot.string());
    // Resources loaded earlier would otherwise still come from the cache, and the left-out entries
    // would seem to be present.
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    LoaderTest::TearDown();
    // Empty when the test never called Without; there is no root to restore and no folder to
    // delete then.
    if (!realRoot.empty()) {
      engine::AppPaths::SetAssetRoot(realRoot);
      // Removes the links themselves and doesn't follow them, so the real assets stay untouched.
      std::filesystem::remove_all(tempRoot);
    }
  }

  std::string realRoot;
  std::filesystem::path tempRoot;

 private:
  // Links every entry of `from` into `to`, descending into folders that hold a left-out entry.
  static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& prefix,
                     const std::vector<std::string>& leftOut) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string relative = prefix + entry.path().filename().string();
      bool skip = false, descend = false;
      for (const std::string& out : leftOut) {
        skip = skip || out == relative;
        // True when a left-out entry lies somewhere below this one. The added slash keeps
        // "Prefabs" from matching a path under "PrefabsOld".
        descend = descend || out.rfind(relative + "/", 0) == 0;
      }
      if (skip) continue;
      if (descend) {
        // For "Prefabs/RaceLoader.json", "Prefabs" becomes a real folder, its other entries are
        // linked one by one and RaceLoader.json is skipped. Linking the whole folder would bring
        // the file back.
        Mirror(entry.path(), to / entry.path().filename(), relative + "/", leftOut);
      } else {
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    }
  }
};

TEST_F(LoaderWithoutTest, ATrackSceneThatCannotBeReadHidesTheScreenWithAnError) {
  Without({"Scenes"});
  EventTimes finished, hidden;
  finished.Listen(RaceLoader::LoadingFinishedEvent);
  hidden.Listen(RaceLoader::HidingFinishedEvent);
  StartScreen();
  // The load begins only after the show time; two more seconds leave room for it to fail and for
  // the screen to hide.
  Seconds(RaceLoader::showTime + 2.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[RaceLoader] The track scene \"TrackTest\" did not load"));
  EXPECT_EQ(finished.Count(), 0u) << "a failed load is not reported as loaded";
  // The screen still reports that it has hidden, so listeners waiting for that are not left
  // hanging.
  EXPECT_EQ(hidden.Count(), 1u);
  EXPECT_FALSE(RaceLoader::instance);
}

TEST_F(LoaderWithoutTest, WithoutItsTemplateTheRaceLoadsWithoutAScreen) {
  Without({"Prefabs/RaceLoader.json"});
  // Calls the loader directly, because StartScreen expects a screen and dereferences it.
  EXPECT_EQ(RaceLoader::LoadCurrentRace(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[RaceLoader] No loading screen"));
  // Half a second is enough here: without a screen, the load doesn't wait for the show time or the
  // extra second.
  Seconds(0.5f);
  ASSERT_EQ(SceneName(), "TrackTest");
  ASSERT_TRUE(GameController::instance);
  // The countdown has to run its full delay; the 0.2 seconds on top absorb frame steps.
  Seconds(GameController::startDelay + 0.2f);
  EXPECT_TRUE(GameController::instance->raceStarted) << "the race goes straight on";
}

}  // namespace
}  // namespace loader_test
