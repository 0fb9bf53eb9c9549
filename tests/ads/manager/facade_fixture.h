#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/admob/admob_manager.h"
#include "ads/consent/age_gate_fixture.h"
#include "ads/manager/ad_manager_base.h"
#include "ads/mock/mock_ad_setter.h"
#include "ads/relay/module_manager.h"
#include "ads/rules/ad_config_downloader.h"
#include "ads/targeting/ad_helper.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/base/runtime_platform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace ads_test {

// A facade of its own for the tests, started with parameters the test chooses.
class TestFacade : public AdManagerBase {
 public:
  void Init() override {}
  using AdManagerBase::Init;
};

// Rule documents: one group for every country, with or without the entry interstitial.
inline std::string RulesDocument(bool entryEnabled, bool ingameTrigger) {
  return std::string(R"({"id":"test","countryGroups":[{"countries":["all"],"subconfigs":[],"defaultConfig":)") +
         R"({"requiredCounters":[],"entryEnabled":)" + (entryEnabled ? "true" : "false") +
         R"(,"showTriggers":)" + (ingameTrigger ? R"(["game_exit"])" : "[]") + R"(,"counters":[]}}]})";
}

// The facade as a new launch makes it, on the editor (mock ads) unless told otherwise; the
// network is off while the rules and the age gate settle, so both take their stored copies at
// once, and on afterwards unless a test says otherwise.
class FacadeTest : public AgeGateTest {
 protected:
  void SetUp() override {
    AgeGateTest::SetUp();
    savedPlatform_ = engine::Platform::Current();
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    ModuleManager::Reset();
    engine::AdSdkSettings fast;
    fast.defaultLatency = std::chrono::milliseconds(5);
    fast.headlessCloseDelay = std::chrono::milliseconds(5);
    engine::AdSdk::ResetShared(fast);
    online = false;
  }
  void TearDown() override {
    AgeGateTest::TearDown();
    engine::AdSdk::ResetShared();
    ModuleManager::Reset();
    engine::Platform::Set(savedPlatform_);
  }

  static AdParameters Parameters(bool delayInitialRequests) {
    AdParameters parameters;
    parameters.appId = "app";
    parameters.entryInterstitialAdUnitId = "entry";
    parameters.ingameInterstitialAdUnitId = "ingame";
    parameters.rewardedVideoAdUnitId = "rewarded";
    parameters.applicationContentRating = "E";
    parameters.logsEnabled = true;
    parameters.delayInitialRequests = delayInitialRequests;
    parameters.isConnected = [] { return online; };
    return parameters;
  }

  // A facade with the rules stored by an earlier run, its backend made and the network on.
  TestFacade* Start(const std::string& rules, bool delayInitialRequests = false, bool goOnline = true) {
    engine::Store::Get().SetString(Vexlo::Ads::Internal::AdConfigDownloader::savedConfigKey, rules);
    engine::GameObject* object = engine::World::Get().CreateObject("AdManager");
    object->SetPersistent();
    TestFacade* facade = object->AddComponent<TestFacade>();
    facade->Init(Parameters(delayInitialRequests));
    for (int frame = 0; frame < 600 && !facade->AdSetter(); ++frame) Frames(1);
    online = goOnline;
    return facade;
  }

  static MockAdSetter* Mock(AdManagerBase* facade) { return dynamic_cast<MockAdSetter*>(facade->AdSetter()); }

  static inline bool online = false;
  testing_support::LogCapture log_;

 private:
  engine::RuntimePlatform savedPlatform_ = engine::RuntimePlatform::Editor;
};

}  // namespace ads_test
