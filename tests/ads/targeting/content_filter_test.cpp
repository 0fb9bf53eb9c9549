/*
 * Follows a birth date to the ad content filter stored for the player. The first tests take the
 * two steps alone, whole years from a pair of dates and a filter from an age. The parameterized
 * suite then runs the whole path: it puts settings in force, sets the content rating, calls
 * SetAgeFilter and checks the stored age, the stored filter and what was logged.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "ads/targeting/targeting_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono;
using ads_test::TargetingTest;
using testing_support::LogCapture;

year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  return year_month_day(year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                        day(static_cast<unsigned>(local.tm_mday)));
}

// New Year's Day of the year that makes the player `age` today.
year_month_day BornAged(int age) {
  // January 1 has been reached on every day of the year, so subtracting the years is enough: on
  // any day of 2026, age 13 gives January 1, 2013 and 13 whole years.
  return year_month_day(LocalToday().year() - years(age), January, day(1));
}

// The birthday itself already counts: a birth on December 29, 2013 gives 13 on December 29, 2026,
// and one a day later gives 12. Someone born on February 29 turns a year older on March 1 in a
// common year, so February 28, 2025 still gives 12.
TEST(DateToAgeTest, WholeYearsToTheDay) {
  const year_month_day today(year(2026), December, day(29));
  EXPECT_EQ(AdHelper::DateToAge(year_month_day(year(2013), December, day(29)), today), 13);
  EXPECT_EQ(AdHelper::DateToAge(year_month_day(year(2013), December, day(30)), today), 12);
  EXPECT_EQ(AdHelper::DateToAge(year_month_day(year(2014), January, day(1)), today), 12);
  EXPECT_EQ(AdHelper::DateToAge(year_month_day(year(2012), February, day(29)),
                                year_month_day(year(2025), February, day(28))),
            12);
  EXPECT_EQ(AdHelper::DateToAge(year_month_day(year(2012), February, day(29)),
                                year_month_day(year(2025), March, day(1))),
            13);
}

// The filter changes at 7, 12 and 16, so the cases take the last age before each bound and the
// bound itself: 6 is G and 7 is PG, 11 is PG and 12 is T, 15 is T and 16 is MA.
TEST(AgeToFilterTest, FilterForEachAgeAroundTheBounds) {
  const std::pair<int, AdContentFiltering> cases[] = {
      {0, AdContentFiltering::G},   {3, AdContentFiltering::G},   {6, AdContentFiltering::G},
      {7, AdContentFiltering::PG},  {11, AdContentFiltering::PG}, {12, AdContentFiltering::T},
      {15, AdContentFiltering::T},  {16, AdContentFiltering::MA}, {99, AdContentFiltering::MA}};
  for (const auto& [age, filter] : cases) {
    LogCapture log;
    EXPECT_EQ(AdHelper::AgeToAdmobFilter(age), filter) << age;
    EXPECT_TRUE(log.Contains(std::string("AgeFilterSetTo: ") + AdContentFilteringName(filter)));
  }
}

// The stored filter after the player confirms a birth date, for ages around the rating's age.
struct FilterCase {
  const char* settings;  // none: offline with nothing cached, the built-in settings
  const char* rating;
  int age;
  AdContentFiltering filter;
};

class ConfirmedBirthDateTest : public TargetingTest,
                               public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ConfirmedBirthDateTest, StoresTheAgeAndTheFilterWithoutLoggingEither) {
  const FilterCase& c = GetParam();
  if (c.settings) {
    UseSettings(c.settings);
  } else {
    // This call does not clear the cache, so it relies on the fixture starting each case without
    // cached settings.
    UseBuiltInSettings();
  }
  AdParameters::current.applicationContentRating = c.rating;
  // The capture begins once the settings are in force, so lines logged while the gate starts are
  // not counted below.
  LogCapture log;

  AdHelper::SetAgeFilter(BornAged(c.age));

  // The player's own age is stored even where the rating decides the filter: age 30 with rating T
  // stores 30 and the filter T.
  EXPECT_EQ(AgeTagManager::GetAge(), c.age);
  EXPECT_EQ(AdHelper::AdContentFilteringVal(), c.filter);
  // The getter can answer with a value it kept from before, so the stored text is checked too.
  EXPECT_EQ(Store().GetString("adContentFiltering"), AdContentFilteringName(c.filter));
  // One line names the filter; neither the birth date nor the age is logged.
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           std::string("AgeFilterSetTo: ") + AdContentFilteringName(c.filter)));
  const std::string birthYear = std::to_string(static_cast<int>(BornAged(c.age).year()));
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(birthYear), std::string::npos) << line.text;
    // The leading space limits the match to a number that begins with the age, so a digit inside
    // another word or number does not count.
    EXPECT_EQ(line.text.find(" " + std::to_string(c.age)), std::string::npos) << line.text;
  }
}

// The name generator below compares this pointer, not the text, so a case must pass the constant
// itself; a copy of the text could be labelled Custom.
const char* kNoScenarios = R"({"systemenabled": true})";
const char* kCustom = R"({"systemenabled": true, "defaultage": 8,
    "scenarios": {"age<rating": "custom_age", "age=rating": "Content_Rating", "age>rating": "nobody"}})";

// Each case takes two steps: the player's age against the rating's age selects a scenario, and the
// age that scenario yields selects the filter. Age 10 under T keeps 10 and gives PG. Age 30 under
// T is above it and takes 13, which gives T where the player's own age would give MA.
INSTANTIATE_TEST_SUITE_P(
    Ages, ConfirmedBirthDateTest,
    ::testing::Values(
        // Built-in scenarios, rating T (13): below → own age, equal → own age, above → rating.
        FilterCase{nullptr, "T", 10, AdContentFiltering::PG},
        FilterCase{nullptr, "T", 12, AdContentFiltering::T},
        FilterCase{nullptr, "T", 13, AdContentFiltering::T},
        FilterCase{nullptr, "T", 14, AdContentFiltering::T},
        FilterCase{nullptr, "T", 30, AdContentFiltering::T},
        // Rating E (0): everybody is above it, so the rating's age decides.
        FilterCase{nullptr, "E", 6, AdContentFiltering::G},
        FilterCase{nullptr, "E", 40, AdContentFiltering::G},
        // Rating M17+ (17): below it the player's own age.
        FilterCase{nullptr, "M17+", 6, AdContentFiltering::G},
        FilterCase{nullptr, "M17+", 7, AdContentFiltering::PG},
        FilterCase{nullptr, "M17+", 16, AdContentFiltering::MA},
        FilterCase{nullptr, "M17+", 17, AdContentFiltering::MA},
        FilterCase{nullptr, "M17+", 18, AdContentFiltering::MA},
        FilterCase{nullptr, "AO", 11, AdContentFiltering::PG},
        FilterCase{nullptr, "E10+", 9, AdContentFiltering::PG},
        FilterCase{nullptr, "E10+", 11, AdContentFiltering::PG},
        // Settings without scenarios filter as age 3.
        FilterCase{kNoScenarios, "T", 30, AdContentFiltering::G},
        FilterCase{kNoScenarios, "T", 5, AdContentFiltering::G},
        // Custom age 8 below the rating; "Content_Rating" arrives lower-cased; unknown → 3.
        FilterCase{kCustom, "T", 12, AdContentFiltering::PG},
        FilterCase{kCustom, "T", 13, AdContentFiltering::T},
        FilterCase{kCustom, "T", 14, AdContentFiltering::G},
        // An unknown rating counts as the strictest, E.
        FilterCase{nullptr, "X", 30, AdContentFiltering::G}),
    [](const auto& info) {
      std::string rating = info.param.rating;
      // googletest accepts only letters, digits and underscores in these names, so "M17+" becomes
      // "M17_". The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : rating) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return std::string(info.param.settings == nullptr       ? "BuiltIn"
                         : info.param.settings == kNoScenarios ? "NoScenarios"
                                                                : "Custom") +
             "_" + rating + "_" + std::to_string(info.param.age);
    });

}  // namespace
