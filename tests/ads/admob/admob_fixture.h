#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "ads/admob/admob_manager.h"
#include "ads/parameters/ad_parameters.h"
#include "ads/targeting/ad_helper.h"
#include "platform/adsdk/ad_sdk.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace ads_test {

// An engine with a fresh ads SDK stand-in whose answers come fast, on its own thread, and the
// ads library's state of a new process.
class AdMobTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::AdSdkSettings settings;
    settings.defaultLatency = std::chrono::milliseconds(5);
    settings.headlessCloseDelay = std::chrono::milliseconds(5);
    settings.lateRewardDelay = std::chrono::milliseconds(0);
    engine::AdSdk::ResetShared(settings);
    AdParameters::current = AdParameters{};
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::AdSdk::ResetShared();
  }

  static engine::AdSdk& Sdk() { return engine::AdSdk::Shared(); }

  // Runs frames, pacing them in real time, until `done` or the limit; whether `done` came.
  static bool RunUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
    const auto begin = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - begin > std::chrono::duration<double>(limitSeconds))
        return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs frames for a stretch of real time.
  static void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
};

}  // namespace ads_test
