/*
 * Prepares a launch from the boot scene and plays it as far as the menu. SetUp isolates the data
 * folder, the platform and the downloads. A test then picks one kind of network, calls StartBoot,
 * and steps frames with RunUntil while the scripted finger answers the consent screens. The
 * network has to be chosen before StartBoot, because the ad manager is set up in advance and the
 * loader finds that work done. Reachability and the download settings are global, so TearDown puts
 * them back.
 */
#include "frontend/startup/boot_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "ads/consent/age_tag_manager.h"
#include "ads/manager/ad_manager.h"
#include "ads/mock/mock_ad.h"
#include "ads/parameters/parameter_manager.h"
#include "ads/rules/ad_config_downloader.h"
#include "frontend/menus/menu_control.h"
#include "frontend/startup/loader.h"
#include "game/setup/game_setup.h"
#include "platform/base/app_paths.h"
#include "platform/base/runtime_platform.h"
#include "platform/net/reachability.h"
#include "platform/net/web_requests.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_dropdown_list.h"
#include "support/ui_finger.h"

namespace boot_test {

using engine::NetworkReachability;
using engine::Reachability;

void BootTest::SetUp() {
  FrontendTest::SetUp();
  // The old data folder is remembered before it is replaced, so TearDown can point the paths back
  // to it.
  savedDataDir_ = engine::AppPaths::DataDir();
  dataDir_ = std::make_unique<testing_support::TempDir>("velmo-boot");
  engine::AppPaths::SetDataDir(dataDir_->Path().string());
  // Without the pump no download would move on, because nothing else in the fixture calls Poll.
  engine::World::Get().AddSystem(&pump_);
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  engine::Platform::Set(engine::RuntimePlatform::Editor);
  InstallAdPolicies();
}

void BootTest::TearDown() {
  // Downloads are stopped first, while the pump, the world and the temporary folder they may still
  // use exist. The folder is deleted last, once the data path no longer names it.
  engine::WebRequests::Shutdown();
  engine::WebRequests::SetSettings(engine::WebRequestSettings{});
  Reachability::SetOverride(std::nullopt);
  engine::World::Get().RemoveSystem(&pump_);
  FrontendTest::TearDown();
  engine::AppPaths::SetDataDir(savedDataDir_);
  dataDir_.reset();
}

void BootTest::Offline() { Reachability::SetOverride(NetworkReachability::NotReachable); }

void BootTest::OnlineWith(testing_support::LoopbackHttpServer& server, const std::string& rulesPath,
                          const std::string& agePath) {
  InitAdsWith(server.Url(rulesPath), server.Url(agePath));
}

// Takes a port that was just free: the server binds it and is destroyed at the end of the inner
// block. Connecting then fails at once, unlike a silent server, which has to run into a time-out.
void BootTest::OnlineRefused() {
  int port = 0;
  {
    testing_support::LoopbackHttpServer gone;
    port = gone.Port();
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  InitAdsWith(base + "/ads/AdConfig.json", base + "/ads/age.json");
}

void BootTest::InitAdsWith(const std::string& rulesUrl, const std::string& ageUrl) {
  // Downloads are skipped when there is no network, so reachability is forced on even if the
  // machine running the tests is offline.
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::WebRequestSettings quick;
  // A silent server costs at most about 0.6 s of real time for each request with these limits,
  // which keeps the waits of the boot short.
  quick.connectTimeout = std::chrono::milliseconds(300);
  quick.totalTimeout = std::chrono::milliseconds(600);
  engine::WebRequests::SetSettings(quick);
  // The rules stored by an earlier run name where the next copy comes from.
  std::ifstream file(engine::AppPaths::AssetRoot() + "/AdConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  // An unreadable file leaves the text empty, and the parser then throws, so the test fails here
  // instead of running with empty rules.
  auto rules = nlohmann::json::parse(text.str());
  rules["remoteConfigUrl"] = rulesUrl;
  engine::Store::Get().SetString(Vexlo::Ads::Internal::AdConfigDownloader::savedConfigKey, rules.dump());
  // Set up before the boot asks, so the loader's own set-up finds it done.
  AdManager::Instance()->InitWith([ageUrl](const std::string& key) {
    return key == "url_ad_tag_config" ? ageUrl : ParameterManager::Instance().Get(key);
  });
}

void BootTest::StartBoot() {
  // An ASSERT here ends this helper and not the test, so callers that go on to use
  // Loader::instance rely on the boot having succeeded.
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Boot"));
  Frames(1);
  ASSERT_TRUE(Loader::instance);
}

// Turns game time into fixed frames at 60 a second: 15 s is 900 frames, with at least 0.45 s of
// real sleep among them. The condition is checked before each frame and once more after the last,
// so a change on the final frame still counts.
bool BootTest::RunUntil(const std::function<bool()>& done, float gameSeconds) {
  const int frames = static_cast<int>(gameSeconds * 60.0f);
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    Frames(1);
    // Downloads take real time; let some pass between the fixed frames.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return done();
}

bool BootTest::BirthDateWindowShown() {
  engine::GameObject* window = Object("AgeTagWindow");
  return window && window->ActiveInHierarchy();
}

bool BootTest::PrivacyScreenShown() {
  engine::GameObject* screen = Object("PrivacyPolicy");
  return screen && screen->ActiveInHierarchy();
}

bool BootTest::ConsentShown() { return BirthDateWindowShown() || PrivacyScreenShown(); }

bool BootTest::InMenu() {
  // The scene name alone is not enough: the loader outlives the switch and stays over the menu for
  // a while, so its disappearance is part of the condition.
  return engine::SceneManager::Get().ActiveSceneName() == "Menu" && MenuControl::instance && !Loader::instance;
}

void BootTest::CloseEntryAd() {
  // Whether an entry ad covers the menu depends on the rules in force, so having none is a normal
  // case and no tap is sent. A stray tap would hit the menu itself.
  if (engine::World::Get().FindObjectsOfType<MockAd>().empty()) return;
  TapAt(engine::Vector2(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f));
  Frames(2);
}

void BootTest::GiveBirthDate(const std::string& year) {
  using Finger = testing_support::UiFinger;
  Frames(2);  // the window lays itself out and fills its lists once it is shown
  engine::Transform* list = Object("AgeTagWindow")->transform().Find("Panel/Year");
  ASSERT_NE(list, nullptr);
  auto* dropdown = list->gameObject().GetComponent<engine::UiDropdown>();
  Finger::Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto wanted = std::find(dropdown->options.begin(), dropdown->options.end(), year);
  ASSERT_NE(wanted, dropdown->options.end()) << year;
  const int index = static_cast<int>(wanted - dropdown->options.begin());
  auto* rows = dropdown->List()->GetComponent<engine::UiDropdownList>();
  // Looked up afresh for each use instead of keeping pointers to rows, since the list may change
  // while it is dragged. Row numbers are places on screen, not indices into the years.
  auto row = [&](int i) { return &dropdown->List()->transform().Find("Panel/Row" + std::to_string(i))->gameObject(); };
  // The list shows a few years at a time; the finger drags it until the year is in sight.
  for (int attempt = 0; attempt < 60 && dropdown->IsExpanded(); ++attempt) {
    // Place of the wanted year relative to the first row in sight. With index 26, first row 20 and
    // 5 visible rows it is 6, just out of sight. The step is then 6 - 2 = 4, which aims for the
    // middle row. A year above the list gives a negative step, and a year out of sight never gives
    // 0, so each attempt drags. The clamp to 4 rows keeps one drag short.
    const int offset = index - rows->FirstShown();
    if (offset >= 0 && offset < dropdown->visibleRows) {
      Finger::Tap(*row(offset));
      break;
    }
    const int step = std::clamp(offset - dropdown->visibleRows / 2, -4, 4);
    const engine::Vector2 middle = Finger::CentreOf(*row(2));
    Finger::Drag(middle, middle + engine::Vector2(0, dropdown->rowHeight * static_cast<float>(step)), 6);
  }
  // Also catches the loop running out of attempts: the year is then not selected, and the window
  // is not confirmed with a wrong one.
  ASSERT_EQ(dropdown->SelectedText(), year);
  Finger::Tap(Object("AgeTagWindow")->transform().Find("Panel/Confirm")->gameObject());
}

void BootTest::AcceptPrivacy() {
  // Gives the screen time to lay itself out; a tap aimed earlier could miss the button.
  Frames(2);
  testing_support::UiFinger::Tap(Object("PrivacyPolicy")->transform().Find("Panel/AcceptButton")->gameObject());
}

}  // namespace boot_test
