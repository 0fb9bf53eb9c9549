/*
 * Pins down how settings text becomes an AgeTagConfig and how that config and an age become the
 * two request tags. ParseAgeTagConfig yields a config or an error text, IsPlausibleBirthDate
 * judges dates separately, and ChildDirectedTag and UnderAgeOfConsentTag each answer true, false
 * or no tag. The functions are called directly, with no engine fixture behind them.
 */
#include <gtest/gtest.h>

#include "ads/consent/age_tag_config.h"
#include "ads/consent/age_tag_flags.h"

namespace {

TEST(AgeTagConfigTest, MembersMatchInAnyLetterCaseAndValuesArriveInLowerCase) {
  // Lower-casing reaches texts and scenario keys alike: "M17+" becomes "m17+" and "AGE<RATING"
  // becomes "age<rating", so lookups need the lower-case form. The unknown member is ignored
  // rather than refused.
  auto config = ParseAgeTagConfig(
      R"({"SystemEnabled": true, "AUTOCOMPLITE": true, "TagForChildDirectedTreatment": -1,
          "Tag_For_Under_Age_Of_Consent": 16, "DefaultDate": "02.03.2004", "DefaultAge": 30,
          "ESRB": "M17+", "Scenarios": {"AGE<RATING": "Custom_Age"}, "unknown": [1, 2]})");
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->SystemEnabled);
  EXPECT_TRUE(config->AutoComplete);
  EXPECT_EQ(config->TagForChildDirectedTreatment, -1);
  EXPECT_EQ(config->tag_for_under_age_of_consent, 16);
  EXPECT_EQ(config->DefaultDate, "02.03.2004");
  EXPECT_EQ(config->DefaultAge, 30);
  EXPECT_EQ(config->ESRB, "m17+");
  EXPECT_EQ(config->Scenarios, (std::map<std::string, std::string>{{"age<rating", "custom_age"}}));
}

TEST(AgeTagConfigTest, DocumentsThatDoNotMapSayWhy) {
  // Each row pairs a document with a fragment of the expected reason. 3000000000 is whole but
  // exceeds 2147483647, the largest 32-bit int, so it is refused instead of wrapping.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not valid JSON"},
      {"{\"systemenabled\": true", "not valid JSON"},
      {"\"text\"", "not a JSON object"},
      {R"({"systemenabled": 1})", "\"systemenabled\" is not true or false"},
      {R"({"defaultage": 2.5})", "\"defaultage\" is not a whole number"},
      {R"({"defaultage": 3000000000})", "\"defaultage\" is not a whole number"},
      {R"({"tagforchilddirectedtreatment": "13"})", "is not a whole number"},
      {R"({"esrb": 3})", "\"esrb\" is not a text"},
      {R"({"scenarios": ["user_age"]})", "\"scenarios\" is not an object"},
      {R"({"scenarios": {"age<rating": 3}})", "the scenario \"age<rating\" is not a text"},
  };
  for (const auto& [text, why] : cases) {
    std::string error;
    EXPECT_FALSE(ParseAgeTagConfig(text, &error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << text << " → " << error;
  }
}

TEST(AgeTagConfigTest, NullMembersStayEmpty) {
  // Null counts as absent rather than as a wrong type, so mapping succeeds: the rating has no
  // value and the age is 0.
  auto config = ParseAgeTagConfig(R"({"esrb": null, "scenarios": null, "defaultage": null})");
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->ESRB);
  EXPECT_TRUE(config->Scenarios.empty());
  EXPECT_EQ(config->DefaultAge, 0);
}

TEST(AgeTagConfigTest, PlausibleBirthDates) {
  // The year 2026 is passed in, which keeps the table independent of the clock. It bounds the year
  // inclusively: 01.01.2026 passes and 01.01.2027 does not. 29.02.1900 fails because 1900 was no
  // leap year, whereas 2000 was. One-digit days and months pass; three digits, a sign or a
  // trailing dot do not.
  const std::pair<const char*, bool> cases[] = {
      {"24.05.1998", true}, {"1.1.2000", true},    {"29.02.2000", true},  {"29.02.1900", false},
      {"29.02.2001", false}, {"31.04.2001", false}, {"00.01.2001", false}, {"01.13.2001", false},
      {"01.01.1899", false}, {"01.01.2027", false}, {"01.01.2026", true},  {"1998-05-24", false},
      {"24.05.98", false},   {"", false},           {"+1.01.2000", false}, {"01.01.2000.", false},
      {"001.01.2000", false}, {"a.b.cdef", false}};
  for (const auto& [date, plausible] : cases) EXPECT_EQ(IsPlausibleBirthDate(date, 2026), plausible) << date;
}

TEST(AgeTagConfigTest, DefaultsAreTheGateOnWithThirteenAndRatingE) {
  const AgeTagConfig defaults = AgeTagConfig::BuiltInDefaults();
  EXPECT_TRUE(defaults.SystemEnabled);
  EXPECT_EQ(defaults.TagForChildDirectedTreatment, 13);
  EXPECT_EQ(defaults.tag_for_under_age_of_consent, 13);
  // The built-in rating is upper case, unlike a parsed one.
  EXPECT_EQ(defaults.ESRB, "E");
  EXPECT_EQ(defaults.Scenarios.size(), 3u);
  EXPECT_TRUE(IsPlausibleBirthDate(defaults.DefaultDate, 2026));
}

// The two request tags for ages around the thresholds; -1 is "no age stored".
TEST(AgeTagFlagsTest, TagsAroundEachThreshold) {
  struct Case {
    bool enabled;
    int childThreshold;
    int consentThreshold;
    int age;
    std::optional<bool> child;
    std::optional<bool> consent;
  };
  // An age equal to the threshold still gets the tag: with 13, ages 12 and 13 give true and 14
  // gives false. The missing age -1 gives true as well. A threshold of -1 turns off that tag
  // alone, SystemEnabled false turns off both, and 0 is a real threshold that age 0 meets.
  const Case cases[] = {
      {true, 13, 13, -1, true, true},          {true, 13, 13, 12, true, true},
      {true, 13, 13, 13, true, true},          {true, 13, 13, 14, false, false},
      {true, 13, 16, 15, false, true},         {true, 13, 16, 16, false, true},
      {true, 13, 16, 17, false, false},        {true, -1, 13, 5, std::nullopt, true},
      {true, 13, -1, 5, true, std::nullopt},   {false, 13, 13, 5, std::nullopt, std::nullopt},
      {true, 0, 0, 0, true, true},             {true, 0, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    AgeTagConfig settings = AgeTagConfig::BuiltInDefaults();
    settings.SystemEnabled = c.enabled;
    settings.TagForChildDirectedTreatment = c.childThreshold;
    settings.tag_for_under_age_of_consent = c.consentThreshold;
    EXPECT_EQ(ChildDirectedTag(&settings, c.age), c.child) << c.childThreshold << " age " << c.age;
    EXPECT_EQ(UnderAgeOfConsentTag(&settings, c.age), c.consent) << c.consentThreshold << " age " << c.age;
  }
  EXPECT_EQ(ChildDirectedTag(nullptr, 5), std::nullopt);
  EXPECT_EQ(UnderAgeOfConsentTag(nullptr, 5), std::nullopt);
}

}  // namespace
