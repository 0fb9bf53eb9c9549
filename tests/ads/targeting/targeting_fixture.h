#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ads/consent/age_gate_fixture.h"
#include "ads/targeting/ad_helper.h"
#include "platform/base/runtime_platform.h"
#include "platform/input/device_info.h"

namespace ads_test {

// The age gate's fixture with the targeting state of a new process; settings are put in force
// the way an offline start finds them, from the cache.
class TargetingTest : public AgeGateTest {
 protected:
  void SetUp() override {
    AgeGateTest::SetUp();
    savedPlatform_ = engine::Platform::Current();
  }
  void TearDown() override {
    engine::Platform::Set(savedPlatform_);
    engine::DeviceInfo::Reset();
    AgeGateTest::TearDown();
  }

  void UseSettings(const std::string& document) {
    WriteCache(document);
    StartAndWait(NewGate(), false);
    ASSERT_TRUE(AgeTagManager::currentConfig());
  }
  void UseBuiltInSettings() {
    StartAndWait(NewGate(), false);
    ASSERT_TRUE(AgeTagManager::currentConfig());
  }

  static engine::KeyValueStore& Store() { return engine::Store::Get(); }

 private:
  engine::RuntimePlatform savedPlatform_ = engine::RuntimePlatform::Editor;
};

}  // namespace ads_test
