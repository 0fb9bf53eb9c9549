#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/app/session_info.h"
#include "platform/base/app_paths.h"
#include "platform/net/reachability.h"
#include "platform/net/web_requests.h"
#include "platform/resources/resources.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "services/rater/app_rater_controller.h"
#include "services/rater/rater_settings_source.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace rater_test {

using Vexlo::Rater::RaterShowResult;
using Vexlo::Rater::Controller::AppRaterController;
using Vexlo::Rater::Controller::RaterSettingsSource;

// Project settings under which the prompt may open after three launches and one race.
inline AppRaterController::Settings BaseSettings() {
  return {{"apprater_config_id", "base"},
          {"apprater_cond_gamesession", "3"},
          {"apprater_cond_game_counter", "1"},
          {"apprater_cond_minimum_game_balance", "0"},
          {"apprater_cond_minimum_win_in_row", "0"},
          {"apprater_trigger", "show_apprater_1"},
          {"apprater_enabled", "true"},
          {"apprater_config_url", ""},
          {"apprater_link", "https://store.example/velmo"},
          {"apprater_not_now_never_show", "3"},
          {"apprater_analytics_later", "Rater|Later"}};
}

// A fresh process for the rating prompt: a clean controller and store, the network up, and the
// project settings a test feeds.
class RaterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppRaterController::Reset();
    SessionInfo::Reset();
    Feed(BaseSettings());
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::WebRequests::Shutdown();
    AppRaterController::Reset();
    RaterSettingsSource::Feed(nullptr);
    engine::Reachability::SetOverride(std::nullopt);
    engine::Store::Install(nullptr);
  }

  void Feed(AppRaterController::Settings settings) {
    settings_ = std::move(settings);
    RaterSettingsSource::Feed([this] { return settings_; });
  }
  AppRaterController::Settings& Settings() { return settings_; }

  // Frames, with the web requests polled as the main loop does, until `done` or the wall-clock
  // limit.
  template <typename Done>
  static bool RunUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::WebRequests::Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static bool DownloadSettled() { return AppRaterController::ConfigReceived().has_value(); }

  testing_support::LogCapture log;

 private:
  AppRaterController::Settings settings_;
};

}  // namespace rater_test

namespace rater_test {

// The base settings as a remote document.
inline nlohmann::json BaseDocument() {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : BaseSettings()) document[key] = value;
  // A document must name its own address (every required key carries a value).
  document["apprater_config_url"] = "https://config.example/rater.json";
  return document;
}

}  // namespace rater_test
