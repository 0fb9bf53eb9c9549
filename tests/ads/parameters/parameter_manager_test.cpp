/*
 * Checks how parameters are found, read and refused, by writing small resource files into a
 * temporary asset root and building a manager on them. One text names the platform, that name
 * picks the JSON document, and the string values in it are served as text, bool or int. Loading
 * happens in the manager's constructor, so the files must be written first, and a log capture must
 * be alive before it when loading errors are of interest. The last test reads the shipped assets
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ads/parameters/missing_parameter_error.h"
#include "ads/parameters/parameter_manager.h"
#include "platform/base/app_paths.h"
#include "platform/resources/builtin_loaders.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using engine::LogLevel;

// A resource root of its own per test, holding only the texts the test writes.
class ParameterManagerTest : public testing_support::EngineTest {
 protected:
  // The loaders and the root must both be set before a manager is built, since building one loads
  // the text resources.
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterBuiltinLoaders();
    engine::AppPaths::SetAssetRoot(root_.string());
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps line breaks as given, which the trailing line break case depends on. The
    // stream is a temporary, so the file is written out and closed by the end of the statement.
    std::ofstream(root_ / name, std::ios::binary) << text;
  }
  // Takes only the inside of the parameters object, such as "esrb": "E", and adds the braces
  // around it. The platform text has no line break, because the name is used exactly as read.
  void WriteAndroid(const std::string& parameters) {
    Write("project-plugin-params-current.txt", "android");
    Write("project-plugin-params-config-android.json", "{\"parameters\": {" + parameters + "}}");
  }

  // Must stay above root_: members are initialised in the order they are declared, and root_ takes
  // its path from this one.
  testing_support::TempDir folder_{"velmo-params"};
  const fs::path root_ = folder_.Path();
};

TEST_F(ParameterManagerTest, LoadsTheNamedPlatformsParameters) {
  WriteAndroid(R"("esrb": "T", "url_ad_tag_config": "https://example.test/age.json")");
  // A second document with another rating, so that the answer T shows which of the two was read.
  Write("project-plugin-params-config-ios.json", R"({"parameters": {"esrb": "AO"}})");
  ParameterManager manager;
  EXPECT_EQ(manager.PlatformName(), "android");
  EXPECT_EQ(manager.Get("esrb"), "T");
  EXPECT_EQ(manager.Get("url_ad_tag_config"), "https://example.test/age.json");
  EXPECT_TRUE(manager.Has("esrb"));
  EXPECT_FALSE(manager.Has("ads_admob_app_id"));
}

// Get has no default to fall back on: a missing key is both logged and thrown. Callers that can do
// without a value have to ask Has first.
TEST_F(ParameterManagerTest, MissingKeyLogsAndFailsToTheCaller) {
  WriteAndroid(R"("esrb": "E")");
  ParameterManager manager;
  // Begun after the manager is built, so the error found below comes from Get and not from
  // loading.
  LogCapture log;
  EXPECT_THROW(manager.Get("ads_admob_app_id"), MissingParameterError);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No key configured: ads_admob_app_id"));
}

// The comparison is exact and case-sensitive, and just two spellings count: "YES" and "true".
// Swapping their case, "yes" or "True", already gives false, as do "1" and the empty string,
// without an exception.
TEST_F(ParameterManagerTest, BoolsAreExactlyYesOrTrue) {
  WriteAndroid(R"("a": "YES", "b": "true", "c": "yes", "d": "True", "e": "1", "f": "")");
  ParameterManager manager;
  const std::pair<const char*, bool> cases[] = {{"a", true},  {"b", true},  {"c", false},
                                                {"d", false}, {"e", false}, {"f", false}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(manager.GetBool(key), expected) << key;
}

// A value must be a whole number from its first character to its last and fit an int. Otherwise
// the result is 0 with a warning, so 0 alone does not tell a bad value from a real zero.
TEST_F(ParameterManagerTest, IntsParseOrWarnNamingPlatformAndKey) {
  // Three ways to fail: "12a" has a letter after its digits, the empty text has no digits, and
  // 99999999999 is beyond 2147483647, the largest 32-bit int.
  WriteAndroid(R"("n": "12", "neg": "-4", "bad": "12a", "empty": "", "huge": "99999999999")");
  ParameterManager manager;
  LogCapture log;
  EXPECT_EQ(manager.GetInt("n"), 12);
  EXPECT_EQ(manager.GetInt("neg"), -4);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(manager.GetInt("bad"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Value at android: bad is not an int!"));
  EXPECT_EQ(manager.GetInt("empty"), 0);
  EXPECT_EQ(manager.GetInt("huge"), 0);
  // One warning for each of the three bad values; the two good ones added none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(ParameterManagerTest, GetAllCopiesTheKeysThatPassTheTest) {
  WriteAndroid(R"("apprater_kind": "1", "apprater_link": "x", "esrb": "E", "my_apprater_": "y")");
  ParameterManager manager;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // turns down my_apprater_, which holds the same text further in.
  auto rater = manager.GetAll([](const std::string& key) { return key.rfind("apprater_", 0) == 0; });
  EXPECT_EQ(rater, (std::map<std::string, std::string>{{"apprater_kind", "1"}, {"apprater_link", "x"}}));
  // Changing the returned map must not reach the manager's own values, which the next check reads
  // again.
  rater["apprater_kind"] = "changed";
  EXPECT_EQ(manager.Get("apprater_kind"), "1");
  // An empty test function selects nothing and is not called, so no exception comes of it.
  EXPECT_TRUE(manager.GetAll(nullptr).empty());
}

// Each broken set of resources leaves a manager without parameters and one clear error.
struct BrokenResources {
  const char* name;
  // Without a value the file is not written at all, which is a different case from an empty file.
  std::optional<std::string> platform;
  std::optional<std::string> config;
  // Part of the expected message, enough to tell this cause from the others.
  const char* error;
};

class BrokenResourcesTest : public ParameterManagerTest,
                            public ::testing::WithParamInterface<BrokenResources> {};

// The constructor does not throw on broken resources. It logs the reason and leaves an empty
// manager, on which Has is false and Get throws as for any missing key.
TEST_P(BrokenResourcesTest, LeaveNoParametersAndLogWhy) {
  const BrokenResources& broken = GetParam();
  if (broken.platform) Write("project-plugin-params-current.txt", *broken.platform);
  if (broken.config) Write("project-plugin-params-config-android.json", *broken.config);
  // Started before the manager, since the errors are logged while it is being built.
  LogCapture log;
  ParameterManager manager;
  EXPECT_TRUE(log.Contains(LogLevel::Error, broken.error)) << broken.name;
  EXPECT_FALSE(manager.Has("esrb"));
  EXPECT_THROW(manager.Get("esrb"), MissingParameterError);
}

// The cases follow the loading steps: the platform text, the characters of the name, the presence
// of the document, and then its content. The line break case shows that the name is not trimmed,
// and the path case that a name cannot lead out of the resource folder. A single number among the
// values makes the whole document unreadable, not just that key.
INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenResourcesTest,
    ::testing::Values(
        BrokenResources{"NoPlatform", std::nullopt, R"({"parameters": {"esrb": "E"}})",
                        "No platform config at path: project-plugin-params-current"},
        BrokenResources{"NoConfig", "android", std::nullopt,
                        "No config at path: project-plugin-params-config-android"},
        BrokenResources{"TrailingLineBreak", "android\n", R"({"parameters": {"esrb": "E"}})",
                        "holds characters other than letters, digits, - and _"},
        BrokenResources{"PathInName", "../android", R"({"parameters": {"esrb": "E"}})",
                        "holds characters other than letters, digits, - and _"},
        BrokenResources{"NotJson", "android", R"({"parameters": {"esrb": )",
                        "Config at path: project-plugin-params-config-android is unreadable"},
        BrokenResources{"NumberValue", "android", R"({"parameters": {"esrb": 3}})",
                        "is unreadable (the value of \"esrb\" is not a string)"},
        BrokenResources{"ArrayDocument", "android", R"([1, 2])",
                        "is unreadable (not a JSON object)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a platform text the name is empty, so the path ends in its hyphen and a document of
// exactly that name is still loaded. The error is logged all the same. In the NoPlatform case only
// the android document exists, so nothing is found.
TEST_F(ParameterManagerTest, MissingPlatformFallsBackToTheEmptyName) {
  Write("project-plugin-params-config-.json", R"({"parameters": {"esrb": "M17+"}})");
  LogCapture log;
  ParameterManager manager;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No platform config at path: project-plugin-params-current"));
  EXPECT_EQ(manager.Get("esrb"), "M17+");
}

// Unknown members such as "other" are passed over. The keys come out sorted, a before b although
// written the other way round, which keeps the debug text the same whatever the order in the file.
TEST(ParameterConfigTest, JsonRoundTripAndDebugText) {
  auto config = ParameterConfig::FromJson(R"({"parameters": {"b": "2", "a": "1"}, "other": [1]})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetDebugString(), "\ta: 1\n\tb: 2\n");
  // Compares the parameters and not the text, so the layout of the written JSON is free to change.
  auto again = ParameterConfig::FromJson(config->ToJson());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Params(), config->Params());
  std::string value;
  EXPECT_TRUE(again->TryGet("a", value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(again->TryGet("c", value));
}

// The shipped texts: the current platform is one we build for, and every platform's document
// holds every key that the ads and rating code read.
TEST(ShippedParametersTest, EveryPlatformHoldsEveryKeyRead) {
  // There is no fixture here, so the loaders and the root have to be set by the test itself.
  engine::RegisterBuiltinLoaders();
  engine::AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  // Other tests load resources of the same names from their temporary roots. Clearing the cache
  // makes sure that the texts below are read from the shipped folder.
  engine::Resources::ClearCache();
  const std::set<std::string> platforms = {"android", "ios", "editor"};
  auto current = engine::Resources::Load<engine::TextAsset>(ParameterManager::ResourceCurrentPlatformPath);
  ASSERT_TRUE(current);
  // The whole text must match a platform name, so a line break at its end would fail here, just as
  // it makes the manager refuse the name.
  EXPECT_TRUE(platforms.count(current->Text())) << current->Text();

  // A parameter that the code starts to read belongs in this list as well, or its absence from one
  // platform goes unnoticed until Get throws.
  const char* keys[] = {"ads_admob_app_id", "ads_admob_fs_entry", "ads_admob_fs_ingame",
                        "ads_admob_fs_video", "url_ad_tag_config", "esrb",
                        "apprater_config_id", "apprater_cond_gamesession",
                        "apprater_cond_game_counter", "apprater_cond_minimum_game_balance",
                        "apprater_cond_minimum_win_in_row", "apprater_trigger", "apprater_enabled",
                        "apprater_config_url", "apprater_link", "apprater_not_now_never_show",
                        "apprater_kind", "apprater_mail", "apprater_reward_soft",
                        "apprater_reward_hard", "apprater_analytics_later", "apprater_analytics_1-3",
                        "apprater_analytics_4-5", "apprater_analytics_back-4-5"};
  // The rating is compared as exact text with these five, so "E10" without its plus sign would
  // fail.
  const std::set<std::string> ratings = {"E", "E10+", "T", "M17+", "AO"};
  for (const std::string& platform : platforms) {
    auto text = engine::Resources::Load<engine::TextAsset>(ParameterManager::ResourceConfigPath + platform);
    ASSERT_TRUE(text) << platform;
    // Parsed straight from the text instead of through a manager, because a manager reads only the
    // current platform's document and all three have to be checked.
    auto config = ParameterConfig::FromJson(text->Text());
    ASSERT_TRUE(config) << platform;
    for (const char* key : keys) EXPECT_TRUE(config->Has(key)) << platform << ": " << key;
    EXPECT_TRUE(ratings.count(config->Get("esrb"))) << platform;
    // No settings server ships with the game: the addresses are local ones that fail at once.
    for (const char* address : {"url_ad_tag_config", "apprater_config_url"})
      EXPECT_EQ(config->Get(address).rfind("http://127.0.0.1:", 0), 0u) << platform << ": " << address;
  }
  // Last, the usual way in: the manager picks the current platform by itself and has to find a
  // known value there.
  ParameterManager manager;
  EXPECT_EQ(manager.Get("apprater_trigger"), "show_apprater_1");
}

}  // namespace
