/*
 * Exercises ModuleManager as a registry of classes by name: a class is registered, InitModule
 * creates an instance and keeps it as the ad backend, and RunMethod calls a named operation on it.
 * The tests depend on that order and on static state they share, which the fixture clears.
 * Failures are judged by the returned value and by the logged line, so the fixture turns ad
 * logging on.
 */
#include <gtest/gtest.h>

#include "ads/parameters/ad_parameters.h"
#include "ads/relay/ads_listener.h"
#include "ads/relay/module_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::LogLevel;
using testing_support::LogCapture;

// Both bases are needed: a module is accepted as the backend only if it is an IAdSetter as well,
// which NotABackend is not.
class FakeBackend : public AdModule, public IAdSetter {
 public:
  void Init(const std::string&, const std::string&, const std::string&, const std::string&,
            const std::string&) override {}
  void LoadBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  void FetchInterstitial() override {}
  void ShowInterstitial() override {}
  bool IsInterstitialLoaded() override { return false; }
  void SwitchMainInterstitialToIngame() override {}
  bool IsIngameInterstitialMain() override { return false; }
  void FetchRewardedVideo() override {}
  void ShowRewardedVideo() override {}
  bool IsRewardedVideoLoaded() override { return false; }
  std::string GetDebugString() override { return "fake"; }
  // Sums the arguments of the ShowLogs operation, so the total tells which calls got through.
  int logsShown = 0;
};

class NotABackend : public AdModule {};

class ModuleManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The manager's lines appear only with this flag on; the last test switches it off to show
    // that.
    AdParameters::current.logsEnabled = true;
  }
  void TearDown() override {
    // The module classes are a registry the tests fill for themselves.
    ModuleManager::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(ModuleManagerTest, TheOptionalNetworkIsNotPartOfTheGame) {
  LogCapture log;
  EXPECT_FALSE(ModuleManager::InitModule("Vexlo.Ads.Internal.HeyzapManager"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[VexloAdsModuleManager] Init of module: Vexlo.Ads.Internal.HeyzapManager failed."));
  EXPECT_EQ(ModuleManager::GetModuleIAdSetter(), nullptr);
}

TEST_F(ModuleManagerTest, ARegisteredModuleBecomesTheBackendAndRunsItsOperations) {
  AdModuleClass backend{"Test.Backend", [] { return std::make_shared<FakeBackend>(); }, {}, {}};
  backend.operations["ShowLogs"] = [](AdModule* target, const std::vector<std::any>& parameters) {
    // The static_cast holds because the operation is registered with the class whose factory makes
    // a FakeBackend. The any_cast needs an argument of exactly type int, otherwise it throws.
    static_cast<FakeBackend*>(target)->logsShown += std::any_cast<int>(parameters.at(0));
  };
  ModuleManager::Register(backend);
  LogCapture log;

  // The class is known here but has no instance yet, so the call must end in a log line without
  // reaching the operation.
  ModuleManager::RunMethod("Test.Backend", "ShowLogs", {1});
  EXPECT_TRUE(log.Contains("[VexloAdsModuleManager] Internal error while method run."));

  ASSERT_TRUE(ModuleManager::InitModule("Test.Backend"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[VexloAdsModuleManager] Init of module: Test.Backend success."));
  IAdSetter* setter = ModuleManager::GetModuleIAdSetter();
  ASSERT_NE(setter, nullptr);
  EXPECT_EQ(setter->GetDebugString(), "fake");
  ModuleManager::RunMethod("Test.Backend", "ShowLogs", {2});
  // The total is 2 and not 3: the call with 1 came before InitModule and was dropped, the call
  // with 2 arrived.
  EXPECT_EQ(dynamic_cast<FakeBackend*>(setter)->logsShown, 2);
}

TEST_F(ModuleManagerTest, UnknownClassesAndOperationsAreLoggedAndCallNothing) {
  ModuleManager::Register({"Test.Backend", [] { return std::make_shared<FakeBackend>(); }, {}, {}});
  ASSERT_TRUE(ModuleManager::InitModule("Test.Backend"));
  LogCapture log;
  // A lookup can miss in two places, at the class name and then at the operation name within a
  // known class, and each has its own line.
  ModuleManager::RunMethod("Heyzap.HeyzapAds", "ShowDebugLogs", {});
  EXPECT_TRUE(log.Contains("Type for class name Heyzap.HeyzapAds not found. Abortning invoke method ShowDebugLogs"));
  ModuleManager::RunMethod("Test.Backend", "Missing", {});
  EXPECT_TRUE(log.Contains("Method Missing for class name Test.Backend not found. Abortning invoke."));
}

TEST_F(ModuleManagerTest, AModuleThatIsNoBackendIsRefused) {
  ModuleManager::Register({"Test.Plain", [] { return std::make_shared<NotABackend>(); }, {}, {}});
  LogCapture log;
  EXPECT_FALSE(ModuleManager::InitModule("Test.Plain"));
  EXPECT_EQ(ModuleManager::GetModuleIAdSetter(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init of module: Test.Plain failed"));
}

TEST_F(ModuleManagerTest, HookingAnUnknownEventIsRefusedWithALine) {
  // A listener outside any game object is enough here, since neither hook succeeds.
  AdsListener listener;
  LogCapture log;
  EXPECT_FALSE(ModuleManager::HookUpDelegate("No.Such", "onEvent", &AdsListener::OnBannerReceived, &listener));
  // Now the class exists but has no events, so the second attempt gets past the class name and
  // misses at the event name.
  ModuleManager::Register({"Test.Events", nullptr, {}, {}});
  EXPECT_FALSE(ModuleManager::HookUpDelegate("Test.Events", "onEvent", &AdsListener::OnBannerReceived, &listener));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Event onEvent for class name Test.Events not found."));
}

TEST_F(ModuleManagerTest, LinesStaySilentWithAdLoggingOff) {
  AdParameters::current.logsEnabled = false;
  LogCapture log;
  // The first test has the same call write an error line. Here the result is still false, but
  // nothing is logged.
  EXPECT_FALSE(ModuleManager::InitModule("Vexlo.Ads.Internal.HeyzapManager"));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
