/*
 * Runs the rating prompt inside the menu scene: a case seeds the launch counter, finishes a race,
 * loads the menu and looks for a RaterPopup among the live objects. Launch imitates a process
 * restart by clearing the world, the web requests and the rater's statics while the key-value
 * store stays, so an answer given in one launch shows its effect in the next. Taps go through
 * screen coordinates, and addresses handed to the browser land in a text file that Opened reads
 * back. FreshInstall has to come before Launch, because it replaces the store that the start-up
 * runs on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/app/session_info.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/race_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/popup.h"
#include "platform/net/browser.h"
#include "platform/net/reachability.h"
#include "platform/net/web_requests.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "rater_fixture.h"
#include "services/rater/standard_rater.h"

namespace {

namespace fs = std::filesystem;
using Vexlo::Rater::Controller::AppRaterController;
using Vexlo::Rater::Controller::RaterSettingsSource;

// The real menu scene with the prompt set up as the late start-up does, three launches counted,
// the network up and a browser that only writes down what it was asked to open.
class RatingPopupTest : public menu_test::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/velmo-ratingpopup-XXXXXX";
    dir = mkdtemp(pattern);
    opened = dir / "opened.txt";
    const fs::path opener = dir / "opener.sh";
    // The unnamed stream is destroyed at the end of this statement, which closes the script before
    // it is made executable and run; Linux refuses to execute a file still open for writing.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    chmod(opener.c_str(), 0755);
    engine::Browser::SetOpener(opener.string());
    FreshInstall();
  }
  void TearDown() override {
    // An opener script still running would write into the directory that is removed at the end, so
    // it is waited for first.
    engine::Browser::WaitForOpeners();
    engine::Browser::SetOpener("xdg-open");
    RaceData::current.reset();
    engine::World::Get().Reset();
    engine::WebRequests::Shutdown();
    AppRaterController::Reset();
    RaterSettingsSource::Feed(nullptr);
    engine::Reachability::SetOverride(std::nullopt);
    FrontendTest::TearDown();
    fs::remove_all(dir);
  }

  // An empty store on the third launch; nothing opened in the browser yet.
  void FreshInstall() {
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    // Three launches satisfy the prompt's condition and two do not, as the table in the first test
    // shows.
    engine::Store::Get().SetInt("GameSession", 3);
    fs::remove(opened);
  }
  // The process ends and a new one starts on the same store, up to its late start-up.
  void Launch() {
    RaceData::current.reset();
    engine::World::Get().Reset();
    engine::WebRequests::Shutdown();
    AppRaterController::Reset();
    SessionInfo::Reset();
    // The settings source is fed after the reset and before Init, so the settings are in place
    // when the start-up runs.
    RaterSettingsSource::Feed([] { return rater_test::BaseSettings(); });
    StandardRater::Instance()->Init();
  }
  // A race of the first mode is run and finished, then the menu comes back.
  void FinishRaceAndReturn(bool debug = false) {
    if (debug) {
      RaceData::SetDebugRace(2);
    } else {
      MapData* map = DataManager::Instance().chapterDataManager[0]->gameModes[0]->maps[1].get();
      RaceData::current = std::make_unique<RaceData>(map, RacePlayerData("Player", CarParams{}));
    }
    RaceData::current->SetFinished();
    // Setting the race finished does not count it here; the separate game count is a condition of
    // the prompt too.
    SessionInfo::AddGameCount();
    LoadMenu();
  }
  // A failed ASSERT leaves only this helper, not the test that called it. Nothing here asks for
  // the popup: the menu has to open it by itself during the frames that follow the load.
  static void LoadMenu() {
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
    Frames(1);
    Seconds(0.6f);
  }

  static std::vector<RaterPopup*> RaterPopups() { return engine::World::Get().FindObjectsOfType<RaterPopup>(); }
  // A finger taps the popup's button named `button`.
  static void TapButton(RaterPopup& popup, const std::string& button) {
    engine::Transform* target = popup.transform().Find(button);
    ASSERT_NE(target, nullptr) << button;
    const engine::Camera& camera = *Object("MenuCamera")->GetComponent<engine::Camera>();
    // The button's world position is projected through the menu camera, so the tap takes the path
    // of real touch input instead of calling a handler.
    const engine::Vector3 p = camera.WorldToScreenPoint(target->Position());
    TapAt(engine::Vector2(p.x, p.y));
    Frames(1);
  }
  std::vector<std::string> Opened() const {
    // Openers run as separate processes, so they are waited for before the file is read. When
    // nothing was opened the file does not exist, the first getline fails and the list is empty.
    engine::Browser::WaitForOpeners();
    std::vector<std::string> lines;
    std::ifstream in(opened);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The fallback of -100 differs from the values expected in the tests, so a missing key cannot
  // pass for a stored 0.
  static int Stored(const char* key) { return engine::Store::Get().GetInt(key, -100); }

  fs::path dir, opened;
};

TEST_F(RatingPopupTest, TheMenuOpensThePopupOnlyOnAFinishedCampaignRaceWhenTheConditionsHold) {
  // Each refusing row differs from the first one in a single field, so a refusal can be put down
  // to that condition alone.
  const struct {
    const char* name;
    int launches;
    bool raced, debug, opens;
  } cases[] = {
      {"third launch, campaign race", 3, true, false, true},
      {"second launch", 2, true, false, false},
      {"no race finished", 3, false, false, false},
      {"debug race", 3, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshInstall();
    engine::Store::Get().SetInt("GameSession", c.launches);
    Launch();
    if (c.raced) {
      FinishRaceAndReturn(c.debug);
    } else {
      // The game count goes up here as well, which leaves the missing current race as the only
      // difference from the first row.
      SessionInfo::AddGameCount();
      LoadMenu();
    }
    EXPECT_EQ(RaterPopups().size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(MenuControl::instance->StackTypes(),
                (std::vector<PaneType>{PaneType::Main, PaneType::ChooseMode, PaneType::Results}))
          << "the popup opens over the results";
    }
  }
}

// Launch is called once for all three phases: refused in the track scene, opened in the menu,
// refused after another race. LATER still permits the prompt in a following launch, so the last
// refusal comes from the launch having used its turn and not from the stored answer.
TEST_F(RatingPopupTest, AtMostOncePerLaunchAndNeverInARaceScene) {
  Launch();
  // The finished race is still the current one while a track scene is up.
  RaceData::current = std::make_unique<RaceData>(
      DataManager::Instance().chapterDataManager[0]->gameModes[0]->maps[1].get(),
      RacePlayerData("Player", CarParams{}));
  RaceData::current->SetFinished();
  SessionInfo::AddGameCount();
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("TrackTest"));
  EXPECT_FALSE(StandardRater::Instance()->Show(StandardRater::RaceReturnTrigger));
  EXPECT_TRUE(RaterPopups().empty());

  LoadMenu();
  ASSERT_EQ(RaterPopups().size(), 1u) << "the race scene did not use up the launch";
  TapButton(*RaterPopups()[0], "LATER");
  EXPECT_TRUE(RaterPopups().empty());
  FinishRaceAndReturn();
  EXPECT_TRUE(RaterPopups().empty()) << "a second race in the same launch";
}

TEST_F(RatingPopupTest, EachAnswerIsStoredAndHonouredAtTheNextLaunch) {
  const struct {
    const char* button;
    int rater, skips;
    bool thanks, review, opensNextLaunch;
  } cases[] = {
      {"LATER", 0, 1, false, false, true},
      {"NOT REALLY", 1, 0, true, false, false},
      {"LOVE IT", 1, 0, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    FreshInstall();
    Launch();
    FinishRaceAndReturn();
    ASSERT_EQ(RaterPopups().size(), 1u);
    TapButton(*RaterPopups()[0], c.button);
    EXPECT_TRUE(RaterPopups().empty());
    EXPECT_EQ(Stored("Rater"), c.rater);
    EXPECT_EQ(Stored("RaterSkips"), c.skips);
    const auto popups = engine::World::Get().FindObjectsOfType<Popup>();
    // The size test comes first, so popups[0] is read only when there is one popup. Comparing the
    // whole condition with the flag also checks that no thanks appear for the other answers.
    EXPECT_EQ(popups.size() == 1 && popups[0]->bodyDisplay && popups[0]->bodyDisplay->text == "Thanks!", c.thanks);
    EXPECT_EQ(Opened(), c.review ? std::vector<std::string>{"https://store.example/velmo"} : std::vector<std::string>{});

    // No FreshInstall here: the answer just stored must decide whether this second launch prompts.
    Launch();
    FinishRaceAndReturn();
    EXPECT_EQ(RaterPopups().size(), c.opensNextLaunch ? 1u : 0u);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
