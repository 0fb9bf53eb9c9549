#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "ads/consent/age_config_cache.h"
#include "ads/consent/age_tag_manager.h"
#include "ads/parameters/ad_parameters.h"
#include "platform/base/app_paths.h"
#include "platform/net/web_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"
#include "support/quick_web_requests.h"
#include "support/temp_dir.h"

namespace ads_test {

// An engine with web requests pumped each frame, a data folder and a store of its own and the
// age gate as a fresh process has it.
class AgeGateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedDataDir_ = engine::AppPaths::DataDir();
    engine::AppPaths::SetDataDir(dataDir_.string());
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    web_.Start();
  }
  void TearDown() override {
    web_.Stop();
    engine::AppPaths::SetDataDir(savedDataDir_);
    EngineTest::TearDown();
  }

  // A new age gate on the facade's object, as a new launch makes it.
  AgeTagManager* NewGate() {
    AgeTagManager::Reset();
    return engine::World::Get().CreateObject("AdManager")->AddComponent<AgeTagManager>();
  }

  // Starts the gate and runs frames, in real time, until its settings are set; the seconds taken.
  double StartAndWait(AgeTagManager* gate, bool connected, double limitSeconds = 8.0) {
    const auto begin = std::chrono::steady_clock::now();
    gate->DownloadAndSetConfig([connected] { return connected; });
    while (!AgeTagManager::isConfigSet() &&
           std::chrono::steady_clock::now() - begin < std::chrono::duration<double>(limitSeconds)) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  static std::string CacheText() {
    std::ifstream in(AgeConfigCache::FilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteCache(const std::string& text) { ASSERT_TRUE(AgeConfigCache::Write(text)); }

  static std::string ShippedTestDocument() {
    std::ifstream in(std::string(VELMO_ASSET_DIR) + "/Tests/Ads/AgeTagConfig.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  testing_support::QuickWebRequests web_;
  std::string savedDataDir_;
  testing_support::TempDir folder_{"velmo-age"};
  const std::filesystem::path dataDir_ = folder_.Path();
};

}  // namespace ads_test
