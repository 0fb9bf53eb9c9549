/*
 * Checks which rules are in force when no download replaces them: the saved copy first, then the
 * built-in resource, and last a default document without groups. A test prepares the store or the
 * asset directory, creates a handler with a fixed answer to the connection check, and reads the
 * source, the config and the log. The preparation has to come first, because Create loads the
 * rules at once. The last test skips the handler and holds the shipped asset to what the game
 * needs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

#include "ads/rules/ad_config_downloader.h"
#include "platform/base/app_paths.h"
#include "platform/resources/resources.h"
#include "rules_fixture.h"

namespace {

using rules_test::RulesTest;
using Source = Vexlo::Ads::Internal::AdConfigDownloader::ConfigSource;
using Vexlo::Ads::Internal::AdConfig;
using Vexlo::Ads::Internal::AdConfigDownloader;
using Vexlo::Ads::Internal::AdConfigHandler;

constexpr const char* kSaved = R"({"id":"saved","remoteConfigUrl":"","countryGroups":[{"defaultConfig":{"entryEnabled":true}}]})";

// Without a connection the download attempt is over before Create returns, so the tests can check
// the final state without running a frame.
AdConfigHandler* CreateOffline() {
  AdConfigDownloader::Options options;
  options.isConnected = [] { return false; };
  return AdConfigHandler::Create(nullptr, options);
}

TEST_F(RulesTest, FirstRunOfflineUsesTheBuiltInRules) {
  AdConfigHandler* handler = CreateOffline();
  AdConfigDownloader* downloader = handler->downloader.Get();
  ASSERT_TRUE(downloader);
  EXPECT_EQ(downloader->currentConfigSource, Source::Local);
  EXPECT_EQ(handler->config, downloader->currentConfig);
  EXPECT_EQ(handler->config->id, "velmo-builtin-1");
  EXPECT_TRUE(downloader->IsFinished());
  // Being offline is reported as a time-out although no time has passed, so the flag alone does
  // not prove that a wait took place.
  EXPECT_TRUE(downloader->configDownloadTimedOut);
  EXPECT_TRUE(handler->IsConfigDownloaded());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[AdConfigDownloader] No saved config"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[AdConfigDownloader] Local config loaded successfully"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[AdConfigDownloader] Couldnt download config: No internet"));
  // The built-in rules must not be written to the store, or the next start would take them for a
  // saved copy and report Source::Saved.
  EXPECT_FALSE(engine::Store::Get().HasKey("AdConfig"));
}

TEST_F(RulesTest, EngineAndDownloaderSitSideBySideUnderTheFacade) {
  engine::GameObject* facade = engine::GameObject::Create("AdManager");
  AdConfigDownloader::Options options;
  options.isConnected = [] { return false; };
  AdConfigHandler* handler = AdConfigHandler::Create(facade, options);
  ASSERT_EQ(facade->Children().size(), 2u);
  EXPECT_EQ(facade->Children()[0]->Name(), "Vexlo.Ads.Internal.AdConfigHandler");
  EXPECT_EQ(facade->Children()[1]->Name(), "Vexlo.Ads.Internal.AdConfigDownloader");
  EXPECT_EQ(&handler->gameObject(), facade->Children()[0].get());
}

TEST_F(RulesTest, SavedCopyWinsOverTheBuiltInRules) {
  engine::Store::Get().SetString("AdConfig", kSaved);
  AdConfigHandler* handler = CreateOffline();
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Saved);
  EXPECT_EQ(handler->config->id, "saved");
  // With a good saved copy the built-in rules are not even loaded, not just left unused.
  EXPECT_FALSE(log_.Contains("Loading local config"));
}

TEST_F(RulesTest, SavedCopyThatNoLongerParsesFallsBackToTheBuiltInRules) {
  // This is well-formed JSON with a string where a list belongs, so it gets through the JSON
  // parser and is refused by the check of member types.
  const std::string broken = R"({"id":"saved","countryGroups":[{"countries":"en-GB"}]})";
  engine::Store::Get().SetString("AdConfig", broken);
  AdConfigHandler* handler = CreateOffline();
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Local);
  EXPECT_EQ(handler->config->id, "velmo-builtin-1");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "[AdConfigDownloader] Loaded config is invalid: countryGroups[0].countries: expected a list"));
  // The refused text is kept under a second key as well, where it remains once a good download has
  // replaced the first.
  EXPECT_EQ(Stored("AdConfig.bad"), broken);
  EXPECT_EQ(Stored("AdConfig"), broken);  // replaced only by the next good download
}

TEST_F(RulesTest, DownloaderDebugText) {
  engine::Store::Get().SetString("AdConfig", kSaved);
  AdConfigDownloader* downloader = CreateOffline()->downloader.Get();
  // The whole text is compared, so a new or reordered line in GetDebugString has to be repeated
  // here. The time-out reads True because the handler was created offline.
  EXPECT_EQ(downloader->GetDebugString(false),
            "\nIs waiting for url: False\nUrl override: \nIs downloading config: False\nHas downloaded config: False"
            "\nDownload timed out: True\nCurrent config source: Saved\nIs finished: True\nIs valid: True"
            "\nCurrent config id: saved");
  // The argument true appends the config itself, of which only the beginning is checked.
  EXPECT_NE(downloader->GetDebugString(true).find("\n\nCurrent config:\nVexlo.Ads.Internal.AdConfig"), std::string::npos);
}

TEST_F(RulesTest, OnlineWithoutAnyAddressEndsAtOnce) {
  engine::Store::Get().SetString("AdConfig", kSaved);
  AdConfigDownloader::Options options;
  options.isConnected = [] { return true; };
  AdConfigHandler* handler = AdConfigHandler::Create(nullptr, options);
  // No frame has run, so the missing address is noticed during Create and not after a time-out.
  EXPECT_TRUE(handler->downloader->IsFinished());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[AdConfigDownloader] Couldnt download config: No url"));
}

TEST_F(RulesTest, WaitingForAnAddressStartsNoDownload) {
  AdConfigDownloader::Options options;
  options.waitForConfigUrl = true;
  options.isConnected = [] { return false; };
  AdConfigHandler* handler = AdConfigHandler::Create(nullptr, options);
  // While an address is awaited, even a missing connection does not end the wait. StartDownloader
  // makes the attempt, which then finishes at once because it is offline.
  EXPECT_FALSE(handler->IsConfigDownloaded());
  handler->StartDownloader();
  EXPECT_TRUE(handler->IsConfigDownloaded());
}

// The built-in resource missing, empty or broken leaves the default document (no groups).
class BuiltInRulesTest : public RulesTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    oldRoot_ = engine::AppPaths::AssetRoot();
    // The process id gives test processes running side by side a directory each, so that one does
    // not delete another's files.
    root_ = std::filesystem::temp_directory_path() / ("velmo-adrules-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_);
    // From here on the handler finds only what a test puts into this empty directory, not the
    // shipped rules.
    engine::AppPaths::SetAssetRoot(root_.string());
  }
  void TearDown() override {
    engine::AppPaths::SetAssetRoot(oldRoot_);
    // The asset root alone is not enough: a resource cached from this directory could otherwise be
    // handed to a later test.
    engine::Resources::ClearCache();
    std::filesystem::remove_all(root_);
    RulesTest::TearDown();
  }

  std::string oldRoot_;
  std::filesystem::path root_;
};

TEST_P(BuiltInRulesTest, BrokenBuiltInRulesLeaveTheDefaultDocument) {
  const auto [content, message] = GetParam();
  // A null content writes no file, which is the missing case, while an empty string creates an
  // empty file. The temporary stream closes at the end of the statement, so the text is on disk
  // before the handler loads it.
  if (content) std::ofstream(root_ / "AdConfig.json") << content;
  AdConfigHandler* handler = CreateOffline();
  // A built-in document that cannot be used does not count as Local; the source stays unset.
  EXPECT_EQ(handler->downloader->currentConfigSource, Source::Unspecified);
  EXPECT_FALSE(handler->downloader->IsConfigValid());
  EXPECT_TRUE(handler->config->countryGroups.empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, std::string("[AdConfigDownloader] ") + message));
  // The handler still holds a config object, but with no groups there is no set of rules to pick,
  // so it stays not ready.
  handler->RefreshSubConfig();
  EXPECT_FALSE(handler->IsConfigReady());
}

// The pair type is written out because Values is a template and cannot deduce a type from a bare
// braced list.
INSTANTIATE_TEST_SUITE_P(Cases, BuiltInRulesTest,
                         ::testing::Values(std::pair<const char*, const char*>{nullptr, "Fatal error, local config [AdConfig] not found"},
                                           std::pair<const char*, const char*>{"", "Local config is invalid: Empty"},
                                           std::pair<const char*, const char*>{"{\"id\":", "Local config is invalid: "}));

// The shipped rules: a default group and country groups, the game's triggers, one scope per
// counter name across the whole document.
TEST(BuiltInRulesAsset, ShippedRulesFitTheGame) {
  // Reads the asset by its full path, so the asset root that the tests above redirect plays no
  // part.
  const auto text = engine::Resources::ReadFile(std::string(VELMO_ASSET_DIR) + "/AdConfig.json");
  ASSERT_TRUE(text);
  std::string error;
  std::vector<std::string> warnings;
  const auto config = AdConfig::FromJson(*text, error, &warnings);
  ASSERT_TRUE(config) << error;
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(config->mediationSwitch, "admob");
  ASSERT_GE(config->countryGroups.size(), 3u);
  EXPECT_EQ(config->countryGroups.back().countries, std::vector<std::string>{"all"});
  bool entry = false;
  bool gameExit = false;
  std::map<std::string, bool> scopes;
  for (const auto& group : config->countryGroups) {
    std::vector<AdConfig::SubConfig> sets = group.subconfigs;
    ASSERT_TRUE(group.defaultConfig);
    // The default set joins a copy of the subconfigs, so the loop below holds it to the same
    // checks.
    sets.push_back(*group.defaultConfig);
    for (const auto& sub : sets) {
      entry = entry || sub.entryEnabled;
      for (const auto& trigger : sub.showTriggers) gameExit = gameExit || trigger == "game_exit";
      for (const auto& counter : sub.counters) {
        // emplace leaves an existing entry as it is, so the map keeps the scope first seen for a
        // name. If a counter appears with sessionOnly false and later with true, the second one
        // fails the check; a new name is merely compared with itself.
        const auto [it, inserted] = scopes.emplace(counter.name, counter.sessionOnly);
        EXPECT_EQ(it->second, counter.sessionOnly) << counter.name;
        EXPECT_NE(counter.name, "session");
      }
    }
  }
  EXPECT_TRUE(entry);
  EXPECT_TRUE(gameExit);
}

}  // namespace
