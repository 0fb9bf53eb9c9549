/*
 * Checks how AdHelper turns stored text, age settings and screen measurements into targeting
 * answers. The stored-state tests write raw strings into the store, read them through the typed
 * getters and look at what the setters write back. The request tag test puts a settings document
 * in force through the age gate for each case before it reads both tags.
 */
#include <gtest/gtest.h>

#include "ads/targeting/targeting_fixture.h"
#include "support/log_capture.h"

namespace {

using ads_test::TargetingTest;
using engine::LogLevel;
using testing_support::LogCapture;

using StoredStateTest = TargetingTest;

// The match is case-sensitive: with nothing stored, or with "Heyzap", the source reads as adMob.
TEST_F(StoredStateTest, MediationSourceIsHeyzapOnlyWhenSpelledExactly) {
  EXPECT_EQ(AdHelper::MediationSrc(), MediationSource::adMob);
  Store().SetString("mediationSource", "Heyzap");
  EXPECT_EQ(AdHelper::MediationSrc(), MediationSource::adMob);
  Store().SetString("mediationSource", "heyzap");
  EXPECT_EQ(AdHelper::MediationSrc(), MediationSource::heyzap);
  AdHelper::SetMediationSrc(MediationSource::adMob);
  EXPECT_EQ(Store().GetString("mediationSource"), "adMob");
}

// The unknown "R18" leaves the MA of the previous read in force, so the answer depends on earlier
// reads as well as on the store.
TEST_F(StoredStateTest, ContentFilterReadsIgnoringCaseAndKeepsItsValueOnUnknownText) {
  EXPECT_EQ(AdHelper::AdContentFilteringVal(), AdContentFiltering::None);
  Store().SetString("adContentFiltering", "ma");
  EXPECT_EQ(AdHelper::AdContentFilteringVal(), AdContentFiltering::MA);
  Store().SetString("adContentFiltering", "R18");
  EXPECT_EQ(AdHelper::AdContentFilteringVal(), AdContentFiltering::MA);
  AdHelper::SetAdContentFilteringVal(AdContentFiltering::PG);
  EXPECT_EQ(Store().GetString("adContentFiltering"), "PG");
  EXPECT_EQ(AdHelper::AdContentFilteringVal(), AdContentFiltering::PG);
}

// A comma follows each number, so splitting "1203,1204," leaves an empty last piece, which reads
// as 0. Callers get one more element than was stored.
TEST_F(StoredStateTest, NoAdsListIsStoredWithFinalCommaAndReadBackWithATrailingZero) {
  EXPECT_EQ(AdHelper::AppVersionNoAds(), std::vector<int>{0});
  AdHelper::SetAppVersionNoAds({1203, 1204});
  EXPECT_EQ(Store().GetString("appVersionNoAds"), "1203,1204,");
  EXPECT_EQ(AdHelper::AppVersionNoAds(), (std::vector<int>{1203, 1204, 0}));
  AdHelper::SetAppVersionNoAds({});
  EXPECT_EQ(Store().GetString("appVersionNoAds"), "");
}

// One bad piece discards the whole list, good numbers included, and logs a single warning:
// "1203,abc," does not keep 1203.
TEST_F(StoredStateTest, NoAdsListWithAPieceThatIsNotANumberReadsAsEmpty) {
  const char* broken[] = {"12x,", "1203,abc,", "1,,2,\x1b[2J", "99999999999,", " 5,"};
  for (const char* text : broken) {
    Store().SetString("appVersionNoAds", text);
    LogCapture log;
    EXPECT_TRUE(AdHelper::AppVersionNoAds().empty()) << text;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
    // The escape character in the stored text must not reach the log, where a terminal could act
    // on it.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find('\x1b'), std::string::npos);
  }
}

// A stored age of -1 means no age was given, which counts as under every threshold.
TEST_F(TargetingTest, RequestTagsAroundTheThresholdsWithAndWithoutSettings) {
  EXPECT_EQ(AdHelper::GetTagForChildDirectedTreatmentVal(), std::nullopt);
  EXPECT_EQ(AdHelper::Gettag_for_under_age_of_consentVal(), std::nullopt);

  struct Case {
    const char* settings;  // none: the built-in ones
    int storedAge;         // -1: none stored
    std::optional<bool> child;
    std::optional<bool> consent;
  };
  const char* split = R"({"systemenabled": true, "tagforchilddirectedtreatment": 12,
                          "tag_for_under_age_of_consent": 15})";
  const char* childOff = R"({"systemenabled": true, "tagforchilddirectedtreatment": -1,
                             "tag_for_under_age_of_consent": 13})";
  const char* gateOff = R"({"systemenabled": false, "tagforchilddirectedtreatment": 13,
                            "tag_for_under_age_of_consent": 13})";
  // A tag is true while the age is at or below its threshold. With 12 and 15, age 13 is already
  // false for child treatment but true for consent, 15 is still true and 16 is false for both. A
  // threshold of -1 removes only its own tag, and a disabled system removes both.
  const Case cases[] = {
      {nullptr, -1, true, true},   {nullptr, 12, true, true},     {nullptr, 13, true, true},
      {nullptr, 14, false, false}, {split, -1, true, true},       {split, 12, true, true},
      {split, 13, false, true},    {split, 15, false, true},      {split, 16, false, false},
      {childOff, 5, std::nullopt, true}, {childOff, 14, std::nullopt, false},
      {gateOff, 5, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The stored age outlasts a case, so it is deleted first; otherwise a case with -1 would run
    // with the previous age.
    Store().DeleteKey("UserAge");
    if (c.storedAge >= 0) AgeTagManager::SetAge(c.storedAge);
    if (c.settings) {
      UseSettings(c.settings);
    } else {
      // An offline start reads the cache, so a file left there would win over the built-in
      // settings.
      std::filesystem::remove(AgeConfigCache::FilePath());
      UseBuiltInSettings();
    }
    const std::string which = std::string(c.settings ? c.settings : "built-in") + " age " +
                              std::to_string(c.storedAge);
    EXPECT_EQ(AdHelper::GetTagForChildDirectedTreatmentVal(), c.child) << which;
    EXPECT_EQ(AdHelper::Gettag_for_under_age_of_consentVal(), c.consent) << which;
  }
}

TEST_F(TargetingTest, ScreenSizeAndTabletTest) {
  struct Case {
    int width, height;
    float dpi;
    float inches;
    bool tablet;
  };
  // The size is the diagonal in pixels over the dpi: 1536 by 2048 gives 2560, and 2560 / 264 is
  // about 9.70. A dpi of 0 still gives a finite size. Size alone does not make a tablet, as the
  // 14.69 inch case shows.
  const Case cases[] = {{1080, 1920, 480, 4.59f, false},
                        {1536, 2048, 264, 9.70f, true},
                        {1024, 768, 0, 7.53f, true},
                        {720, 1280, 100, 14.69f, false}};
  for (const Case& c : cases) {
    engine::DeviceInfo::SetScreen(c.width, c.height, c.dpi);
    EXPECT_NEAR(AdHelper::GetScreenInchSize(), c.inches, 0.01f) << c.width;
    EXPECT_EQ(AdHelper::IsTablet(), c.tablet) << c.width;
  }
}

TEST_F(TargetingTest, ConnectivityIsTheParametersTest) {
  EXPECT_FALSE(AdHelper::IsConnected());
  AdParameters::current.isConnected = [] { return true; };
  EXPECT_TRUE(AdHelper::IsConnected());
}

}  // namespace
