/*
 * Pins down how AdConfig turns JSON text into rules and back. Absent members take defaults, given
 * lists and nulls replace them, counters without a name are dropped with a warning, and a member
 * of the wrong type refuses the whole document with a reason naming its path. Accepted documents
 * are checked through the parsed object or the text written back, refused ones through a table of
 * texts and expected reasons.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/rules/ad_config.h"

namespace {

using Vexlo::Ads::Internal::AdConfig;

// A refusal is recorded as a test failure, yet the caller goes on with a default AdConfig. Callers
// that index into its groups therefore rely on a text that parses.
AdConfig Parse(const std::string& text) {
  std::string error;
  std::optional<AdConfig> config = AdConfig::FromJson(text, error);
  EXPECT_TRUE(config) << error;
  return config.value_or(AdConfig{});
}

TEST(AdConfigTest, AbsentMembersKeepTheirDefaults) {
  const AdConfig config = Parse(R"({"countryGroups":[{"subconfigs":[{"counters":[{"name":"c"}],
                                   "requiredCounters":[{}]}]}]})");
  EXPECT_FALSE(config.id);
  EXPECT_FALSE(config.HasConfigUrl());
  EXPECT_EQ(config.remoteTimeout, 5);
  EXPECT_EQ(config.snrTimeout, 5);
  EXPECT_EQ(config.customPrefsTimeout, 60);
  ASSERT_EQ(config.countryGroups.size(), 1u);
  const AdConfig::CountryGroup& group = config.countryGroups[0];
  EXPECT_EQ(group.countries, std::vector<std::string>{"all"});
  // The group names no defaultConfig and still gets one; only an explicit null, as in the next
  // test, leaves it unset.
  ASSERT_TRUE(group.defaultConfig);
  const AdConfig::Counter& counter = group.subconfigs[0].counters[0];
  EXPECT_TRUE(counter.enabled);
  EXPECT_EQ(counter.comparison, ">=");
  EXPECT_FALSE(counter.sessionOnly);
  // The required counter is an empty object, so the name, the comparison and the value in this
  // text are all defaults.
  EXPECT_EQ(group.subconfigs[0].requiredCounters[0].ToString(), "new>=0");
}

TEST(AdConfigTest, GivenListsReplaceTheDefaultsAndNullsStayNull) {
  const AdConfig config = Parse(R"({"id":null,"countryGroups":[{"countries":[],"defaultConfig":null}],
                                   "unknownMember":{"deep":[1,2]}})");
  EXPECT_FALSE(config.id);
  // An empty list counts as given, so it does not turn into "all" as an absent list does.
  EXPECT_TRUE(config.countryGroups[0].countries.empty());
  EXPECT_FALSE(config.countryGroups[0].defaultConfig);
}

TEST(AdConfigTest, StoredTextHoldsEveryMemberWithItsDefault) {
  const AdConfig config = Parse(R"({"id":"short","countryGroups":[{}]})");
  // The text is read with the JSON library and not with AdConfig, because AdConfig would fill in a
  // missing member and hide that it was not written.
  const auto json = nlohmann::json::parse(config.ToJson(false));
  for (const char* member : {"id", "remoteConfigUrl", "mediationSwitch", "appVersionNoAds", "maxAdContentRating",
                             "remoteTimeout", "snrTimeout", "customPrefsTimeout", "countryGroups"}) {
    EXPECT_TRUE(json.contains(member)) << member;
  }
  // A member without a value is written as null and not left out.
  EXPECT_TRUE(json["remoteConfigUrl"].is_null());
  EXPECT_EQ(json["customPrefsTimeout"], 60);
  EXPECT_EQ(json["countryGroups"][0]["countries"], nlohmann::json::array({"all"}));
  EXPECT_EQ(json["countryGroups"][0]["defaultConfig"]["entryEnabled"], false);

  // Read back, it is the same document.
  EXPECT_EQ(Parse(config.ToJson(true)).ToJson(false), config.ToJson(false));
}

TEST(AdConfigTest, CounterWithoutANameIsSkippedWithAWarning) {
  std::string error;
  std::vector<std::string> warnings;
  const auto config = AdConfig::FromJson(
      R"({"countryGroups":[{"defaultConfig":{"counters":[{"triggers":["t"]},{"name":""},{"name":"kept"}]}}]})",
      error, &warnings);
  ASSERT_TRUE(config) << error;
  ASSERT_EQ(config->countryGroups[0].defaultConfig->counters.size(), 1u);
  EXPECT_EQ(config->countryGroups[0].defaultConfig->counters[0].name, "kept");
  // Of three counters, the one with no name and the one with an empty name are dropped, one
  // warning each. "kept" moves from position 2 to 0, while the path in a warning counts positions
  // in the document.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("countryGroups[0].defaultConfig.counters[0]"), std::string::npos) << warnings[0];
}

struct RefusedCase {
  // Ends up in the test's name, so it has to be unique and free of spaces and punctuation.
  const char* name;
  const char* text;
  // Only a part of the message, searched for within the error text.
  const char* reason;
};

class AdConfigRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AdConfigRefusedTest, DocumentIsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(AdConfig::FromJson(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The number cases show that nothing is converted: "5" is no int, 1.5 is not cut to 1, and 1 is
// not taken for true. 4294967296 is 2 to the power of 32 and would become 0 if it were narrowed to
// 32 bits unchecked.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdConfigRefusedTest,
    ::testing::Values(RefusedCase{"Empty", "", "parse error"},
                      RefusedCase{"Truncated", R"({"id":"x")", "parse error"},
                      RefusedCase{"NotAnObject", "[1,2]", "document: expected an object"},
                      RefusedCase{"StringForInt", R"({"remoteTimeout":"5"})", "remoteTimeout: expected an int"},
                      RefusedCase{"IntOutOfRange", R"({"snrTimeout":4294967296})", "snrTimeout: expected an int"},
                      RefusedCase{"FloatForInt", R"({"appVersionNoAds":[1.5]})", "appVersionNoAds: expected an int"},
                      RefusedCase{"NumberForString", R"({"id":7})", "id: expected a string"},
                      RefusedCase{"GroupNotAnObject", R"({"countryGroups":[3]})", "countryGroups[0]: expected an object"},
                      RefusedCase{"CountryNotAString", R"({"countryGroups":[{"countries":[1]}]})",
                                  "countryGroups[0].countries: expected a list of strings"},
                      RefusedCase{"FlagAsNumber",
                                  R"({"countryGroups":[{"defaultConfig":{"entryEnabled":1}}]})",
                                  "countryGroups[0].defaultConfig.entryEnabled: expected true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
