// The editor's mock ads as a player meets them: a track scene of the game, drawn offscreen, with
// the ads started by the game's own start-up phases, and a finger through the real input path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "ads/admob/admob_manager.h"
#include "ads/manager/ad_manager.h"
#include "ads/mock/mock_ad.h"
#include "game/setup/game_setup.h"
#include "platform/app/platform_systems.h"
#include "platform/base/app_paths.h"
#include "platform/base/runtime_platform.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/net/reachability.h"
#include "platform/render/debug_gui.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/scene/world.h"
#include "support/drawing.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using engine::Vector2;

class MockAdsOverTheGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing_support::OffscreenWithoutDisplay();
    dataDir_ = std::filesystem::temp_directory_path() / ("velmo-mock-ads-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::AppPaths::SetDataDir(dataDir_.string());
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    RegisterGameTypes();
    engine::DebugGui::Reset();
    engine::InputSystem::Get().Reset();
    // Offline while the rules and the age gate settle: they take their built-in copies.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    engine::StartPlatformSystems(true, true);
    if (!engine::RenderSystem::Get().HasGpu()) GTEST_SKIP() << "no OpenGL context on this machine";
  }
  // The track scene on its own, as `velmo --scene TrackTest` starts it.
  static bool StartTrackTest() {
    InstallAdPolicies();
    RunStartupWithoutBoot();
    return engine::SceneManager::Get().LoadSceneNow("TrackTest");
  }
  void TearDown() override {
    engine::StopPlatformSystems();
    engine::InputSystem::Get().Reset();
    engine::DebugGui::Reset();
    Reachability::SetOverride(std::nullopt);
    EngineTest::TearDown();
    std::filesystem::remove_all(dataDir_);
  }
  static void Tap(float x, float y) {
    engine::InputSystem::Get().Scripted().Tap(0, Vector2(x, static_cast<float>(engine::Screen::Height()) - y));
    Frames(3);
  }
  static size_t MockAds() { return engine::World::Get().FindObjectsOfType<MockAd>().size(); }

  std::filesystem::path dataDir_;
};

TEST_F(MockAdsOverTheGameTest, ARewardedMockAdCoversTheRaceAndItsButtonPaysOnce) {
  ASSERT_TRUE(StartTrackTest());
  AdManager* ads = AdManager::Instance();
  for (int frame = 0; frame < 300 && !ads->AdSetter(); ++frame) Frames(1);
  ASSERT_TRUE(ads->IsUsingMockAds());
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int frame = 0; frame < 900 && !(ads->CanShowRewardAd() && ads->IsInterstitialReady()); ++frame) Frames(1);
  ASSERT_TRUE(ads->CanShowRewardAd());
  ASSERT_TRUE(ads->IsInterstitialReady());

  int rewards = 0, dismissals = 0;
  ads->events.RewardedVideoReceivedRewardEvent.Add(ads, &rewards, [&] { ++rewards; });
  ads->events.RewardedVideoDismissedEvent.Add(ads, &dismissals, [&] { ++dismissals; });
  ads->TryShowRewardAd();
  Frames(2);
  ASSERT_EQ(MockAds(), 1u);
  EXPECT_TRUE(engine::SaveScreenshot("mock_ad_rewarded.png"));
  const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
  Tap(width / 4, height / 10);
  Tap(width / 4, height / 10);
  EXPECT_EQ(MockAds(), 0u);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(dismissals, 1);

  int closed = 0;
  ads->events.InterstitialDismissedEvent.Add(ads, &closed, [&] { ++closed; });
  ASSERT_TRUE(ads->ShowInGameInterstitialNoConfig());
  Frames(2);
  EXPECT_TRUE(engine::SaveScreenshot("mock_ad_interstitial.png"));
  Tap(width * 0.8f, height * 0.7f);
  EXPECT_EQ(MockAds(), 0u);
  EXPECT_EQ(closed, 1);
  Frames(2);
  EXPECT_TRUE(engine::SaveScreenshot("mock_ad_closed.png"));
}

// A start that believes it runs on Android goes the AdMob way: the rules, the age gate, the
// backend on the ads SDK stand-in, whose answers come in real time on its own thread, and the
// requests the late start-up phase releases, up to a loaded interstitial.
TEST_F(MockAdsOverTheGameTest, AnAndroidStartLoadsAnInterstitialThroughTheAdMobBackend) {
  engine::Platform::Set(engine::RuntimePlatform::Android);
  testing_support::LogCapture log;
  ASSERT_TRUE(StartTrackTest());
  AdManager* ads = AdManager::Instance();
  for (int frame = 0; frame < 300 && !ads->AdSetter(); ++frame) Frames(1);
  ASSERT_NE(ads->AdSetter(), nullptr);
  EXPECT_FALSE(ads->IsUsingMockAds());
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  const auto begin = std::chrono::steady_clock::now();
  while (!ads->IsInterstitialReady() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(20)) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(ads->IsInterstitialReady());
  // The SDK's own flag is set on its thread; the game hears of the load in the next frame.
  Frames(1);
  EXPECT_TRUE(log.Contains("[AdMobBase] Interstitial ad load success: velmo-android-interstitial-"));
  EXPECT_EQ(engine::World::Get().FindObjectsOfType<MockAd>().size(), 0u);
}

}  // namespace
