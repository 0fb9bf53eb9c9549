/*
 * Covers the platform, debug, logging and tablet checks of AdUtils, and the locale and version
 * code read through the Java bridge. The utility tests set the platform and the ad parameters,
 * call a function, then look at the captured log or at the helper's state. The plugin tests
 * install a bridge before reading, either a desktop one with chosen values or one without a
 * binding.
 */
#include <gtest/gtest.h>

#include "ads/relay/module_manager.h"
#include "ads/targeting/ad_utils.h"
#include "ads/targeting/device_plugins.h"
#include "ads/targeting/targeting_fixture.h"
#include "platform/bridge/desktop_plugins.h"
#include "platform/bridge/java_bridge.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using ads_test::TargetingTest;
using engine::JavaBridge;
using engine::LogLevel;
using engine::RuntimePlatform;
using testing_support::LogCapture;

class AdUtilsTest : public TargetingTest {
 protected:
  // Registered modules are shared state, so they are cleared here to keep them out of the next
  // test.
  void TearDown() override {
    ModuleManager::Reset();
    TargetingTest::TearDown();
  }
};

TEST_F(AdUtilsTest, OnlyAndroidAndIosAreSupported) {
  AdParameters::current.logsEnabled = true;
  const std::pair<RuntimePlatform, bool> cases[] = {
      {RuntimePlatform::Editor, true}, {RuntimePlatform::Android, false}, {RuntimePlatform::IOS, false}};
  for (const auto& [platform, complains] : cases) {
    engine::Platform::Set(platform);
    // A new capture for each platform keeps the Editor's error out of the checks that Android and
    // IOS log none.
    LogCapture log;
    AdUtils::CheckPlatform();
    EXPECT_EQ(log.Contains(LogLevel::Error, std::string("[AdUtils] Running platform: ") +
                                                engine::Platform::Name(platform) +
                                                " is not supported in this version of AdsLib"),
              complains);
  }
}

// The debug switch is on for both calls, so the platform alone decides between the two results.
TEST_F(AdUtilsTest, TestModeFollowsTheDebugSwitchOnAndroidOnly) {
  AdParameters::current.debugAdsEnabled = true;
  engine::Platform::Set(RuntimePlatform::IOS);
  AdUtils::SetDebugAdsSettings();
  EXPECT_FALSE(AdHelper::testModeEnabled);
  engine::Platform::Set(RuntimePlatform::Android);
  AdUtils::SetDebugAdsSettings();
  EXPECT_TRUE(AdHelper::testModeEnabled);
}

// The class is registered but no module is created from it, so `ran` stays empty even with heyzap
// chosen. The loader's error line is what shows that the second request got as far as the module
// manager.
TEST_F(AdUtilsTest, OptionalNetworksDebugLogsAskedOnlyWithLogsOnAndItsSource) {
  std::vector<std::string> ran;
  AdModuleClass heyzap{"Heyzap.HeyzapAds", nullptr, {}, {}};
  for (const char* name : {"ShowDebugLogs", "ShowThirdPartyDebugLogs"}) {
    // `name` is captured by value because the loop variable is gone by the time an operation could
    // run.
    heyzap.operations[name] = [&ran, name](AdModule*, const std::vector<std::any>&) { ran.push_back(name); };
  }
  ModuleManager::Register(heyzap);
  engine::Platform::Set(RuntimePlatform::Android);
  AdParameters::current.logsEnabled = true;
  LogCapture log;

  AdUtils::SetLogSettings();  // adMob: nothing asked
  EXPECT_TRUE(ran.empty());
  AdHelper::SetMediationSrc(MediationSource::heyzap);
  AdUtils::SetLogSettings();  // no module made: the loader says so and calls nothing
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(log.Contains("[VexloAdsModuleManager] Internal error while method run."));
}

TEST_F(AdUtilsTest, TabletTestLogsWhatItMeasured) {
  AdParameters::current.logsEnabled = true;
  engine::DeviceInfo::SetScreen(1536, 2048, 264);
  LogCapture log;
  EXPECT_TRUE(AdUtils::IsTablet());
  // The diagonal is 2560 pixels and 2560 / 264 is 9.6969..., so the expected text holds the first
  // digits unrounded.
  EXPECT_TRUE(log.Contains("[AdUtils] Screen size is 9.69"));
  EXPECT_TRUE(log.Contains("[AdUtils] Screen width is 1536"));
  engine::DeviceInfo::SetScreen(1080, 1920, 480);
  // The tablet's width line is still in the log and would fail the last check if it were not
  // cleared.
  log.Clear();
  EXPECT_FALSE(AdUtils::IsTablet());
  EXPECT_FALSE(log.Contains("Screen width"));
}

class DevicePluginsTest : public testing_support::EngineTest {
 protected:
  static void InstallStandIns(std::optional<std::string> locale, int32_t versionCode) {
    // Starting from the defaults leaves the other desktop settings as they are.
    engine::DesktopPluginSettings settings = engine::DefaultDesktopPluginSettings();
    settings.locale = std::move(locale);
    settings.versionCode = versionCode;
    JavaBridge::Install(engine::CreateDesktopJavaBridge(settings));
  }
};

TEST_F(DevicePluginsTest, LocaleAndVersionCodeComeFromThePlugins) {
  InstallStandIns("de-AT", 1204);
  EXPECT_EQ(LocaleGetter::GetLocale(), "de-AT");
  EXPECT_EQ(VersionChecker::GetBundleVersionCode(), 1204);
}

// Each getter falls back to a value and logs at its own level: a warning for the locale, an error
// for the version code, which becomes -1.
TEST_F(DevicePluginsTest, WithoutABindingTheLocaleIsEmptyAndNoVersionMatches) {
  JavaBridge::Install(engine::UnloadedJavaBridge());
  AdParameters::current.logsEnabled = true;
  LogCapture log;
  EXPECT_EQ(LocaleGetter::GetLocale(), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[JavaClassCustom] Binding not loaded"));
  EXPECT_EQ(VersionChecker::GetBundleVersionCode(), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[VersionChecker] The installed version code could not be read"));
}

}  // namespace
