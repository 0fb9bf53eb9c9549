/*
 * Drives AdConfigHandler through whole runs and checks how its counters move, gate the
 * interstitials and reach the store. A trigger raises the counters that list it, shows and
 * rewarded videos reset or lower the ones flagged for that, and the set is written as JSON under
 * "AdM_Counters", where the next run picks it up. StoredCounter looks at that stored text and
 * GetCounterValue at the live set, so a test can tell a change that was written from one held in
 * memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rules_fixture.h"

namespace {

using nlohmann::json;
using rules_test::RulesTest;
using Vexlo::Ads::Internal::AdConfigHandler;

// One rule set for every country: the in-game interstitial after races, a session-only count of
// this run's races, a disabled counter that shows still reset, and the entry interstitial.
const json kDocument = {
    {"id", "counters"},
    {"countryGroups",
     {{{"defaultConfig",
        {{"entryEnabled", true},
         {"showTriggers", {"game_exit"}},
         {"counters",
          {{{"name", "races"}, {"triggers", {"gameplay_exit"}}, {"firstCounter", 2}, {"counter", 4},
            {"resetOnShow", true}, {"decrementedByRewardedVideo", true}},
           {{"name", "run_races"}, {"triggers", {"gameplay_exit"}}, {"sessionOnly", true}, {"firstCounter", 0}},
           {{"name", "entry_gap"}, {"enabled", false}, {"triggers", {"gameplay_exit"}}, {"resetOnEntryShow", true},
            {"decrementedByRewardedVideo", true}}}}}}}}}};

class CountersTest : public RulesTest {
 protected:
  AdConfigHandler* Start() { return StartRun(kDocument.dump(), "en-GB"); }
};

TEST_F(CountersTest, TriggerCountsItsCountersAndStoresThemAtOnce) {
  AdConfigHandler* handler = Start();
  // Starting a run saves too, so the count is taken after it and the trigger's own write is
  // measured: one save for the whole trigger, not one for each counter.
  const int saves = store_->saves;
  handler->IncrementCountersForTrigger("gameplay_exit", 1);
  EXPECT_EQ(StoredCounter("races"), 1);
  EXPECT_EQ(StoredCounter("run_races"), 1);
  EXPECT_EQ(handler->GetCounterValue("entry_gap"), 0);  // disabled: not counted
  EXPECT_EQ(store_->saves, saves + 1);
  EXPECT_TRUE(store_->flushedKeys.contains("AdM_Counters"));
}

TEST_F(CountersTest, TriggerThatNoCounterListsChangesNothing) {
  AdConfigHandler* handler = Start();
  const int saves = store_->saves;
  const std::string before = Stored("AdM_Counters");
  log_.Clear();
  // Trigger names are matched by exact case, so the capital G finds no counter. "game_exit" is
  // known as a show trigger, but no counter lists it.
  handler->IncrementCountersForTrigger("Gameplay_exit", 1);
  handler->IncrementCountersForTrigger("game_exit", 1);
  EXPECT_EQ(store_->saves, saves);
  EXPECT_EQ(Stored("AdM_Counters"), before);
  EXPECT_FALSE(log_.Contains("Subconfig refresh finished"));
}

TEST_F(CountersTest, TriggerAllowedOnlyOnceTheCountersAgree) {
  AdConfigHandler* handler = Start();
  struct Step {
    int races;
    bool allowed;
  };
  // Before the run's first in-game interstitial the gate opens at 2, afterwards at 4.
  for (const Step step : {Step{0, false}, Step{1, false}, Step{2, true}, Step{3, true}}) {
    EXPECT_EQ(handler->GetCounterValue("races"), step.races);
    EXPECT_EQ(handler->CanShowIngameInterstitial("game_exit"), step.allowed) << step.races;
    // "gameplay_exit" is not among the showTriggers, so it is refused even at 2 and 3, when the
    // counters agree.
    EXPECT_FALSE(handler->CanShowIngameInterstitial("gameplay_exit"));
    handler->IncrementCountersForTrigger("gameplay_exit", 1);
  }
  handler->ResetCountersOnIngameShow();
  // The flag moves the gate from firstCounter to counter: 2 and 3 were enough before it and are
  // refused now, while 4 >= 4 passes.
  handler->firstGameInterstitialShown = true;
  EXPECT_EQ(StoredCounter("races"), 0);
  for (const Step step : {Step{0, false}, Step{2, false}, Step{3, false}, Step{4, true}}) {
    handler->counterStatus.SetCounterValue("races", step.races);
    EXPECT_EQ(handler->CanShowIngameInterstitial("game_exit"), step.allowed) << step.races;
  }
}

TEST_F(CountersTest, ShowsResetAndRewardedVideosLowerTheirCounters) {
  AdConfigHandler* handler = Start();
  handler->counterStatus.SetCounterValue("races", 3);
  handler->counterStatus.SetCounterValue("entry_gap", 7);
  handler->counterStatus.SetCounterValue("run_races", 5);

  handler->DecrementCountersOnVideoShow();
  EXPECT_EQ(StoredCounter("races"), 2);
  EXPECT_EQ(StoredCounter("entry_gap"), 6);  // disabled, still lowered
  EXPECT_EQ(StoredCounter("run_races"), 5);

  handler->ResetCountersOnEntryShow();
  EXPECT_EQ(StoredCounter("entry_gap"), 0);  // disabled, still reset
  EXPECT_EQ(StoredCounter("races"), 2);

  handler->ResetCountersOnIngameShow();
  EXPECT_EQ(StoredCounter("races"), 0);

  // Two videos from 0 give -2: the value has no floor, so later races must first make up for the
  // videos before the gate opens.
  for (int i = 0; i < 2; ++i) handler->DecrementCountersOnVideoShow();
  EXPECT_EQ(StoredCounter("races"), -2);
}

TEST_F(CountersTest, RunsAreCountedOncePerRunAcrossRuns) {
  for (int run = 1; run <= 3; ++run) {
    AdConfigHandler* handler = Start();
    // The start has counted the run already, so this extra call must add nothing: run 2 reads 2,
    // not 4.
    handler->IncrementSessionCounter();
    EXPECT_EQ(handler->GetCounterValue("session"), run);
    EXPECT_EQ(StoredCounter("session"), run);
    EXPECT_TRUE(store_->flushedKeys.contains("AdM_Counters"));
    EndRun();
  }
}

TEST_F(CountersTest, SessionOnlyCountersStartAtZeroEachRun) {
  AdConfigHandler* handler = Start();
  for (int i = 0; i < 5; ++i) handler->IncrementCountersForTrigger("gameplay_exit", 1);
  EXPECT_EQ(StoredCounter("run_races"), 5);
  EXPECT_EQ(StoredCounter("races"), 5);
  EndRun();

  // Both counters were stored at 5; the second run keeps that for races and brings run_races back
  // as a session-only counter at 0.
  handler = Start();
  EXPECT_EQ(handler->GetCounterValue("run_races"), 0);
  EXPECT_EQ(handler->GetCounterValue("races"), 5);
  EXPECT_TRUE(handler->counterStatus.FindCounter("run_races")->sessionOnly);
}

TEST_F(CountersTest, ChangeOfSessionOnlyCountersAloneIsNotStoredAtOnce) {
  const json doc = {{"countryGroups",
                     {{{"defaultConfig",
                        {{"counters", {{{"name", "run_only"}, {"sessionOnly", true}, {"triggers", {"t"}}}}}}}}}}};
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  const int saves = store_->saves;
  handler->IncrementCountersForTrigger("t", 1);
  // A lasting counter moved by the same trigger would have caused a write of the whole set, as
  // with races and run_races above. Here run_only stands at 1 in memory and at 0 in the store.
  EXPECT_EQ(store_->saves, saves);
  EXPECT_EQ(StoredCounter("run_only"), 0);
  EXPECT_EQ(handler->GetCounterValue("run_only"), 1);
}

TEST_F(CountersTest, CountersMissingFromTheStoredSetAreCreatedAndStored) {
  engine::Store::Get().SetString("AdM_Counters", R"({"counters":{"old":{"name":"old","value":9,"sessionOnly":false}}})");
  AdConfigHandler* handler = Start();
  EXPECT_EQ(StoredCounter("old"), 9);
  EXPECT_EQ(StoredCounter("races"), 0);
  EXPECT_EQ(StoredCounter("run_races"), 0);
  // StoredCounter answers -999 for a name the stored set lacks, which keeps a missing counter
  // apart from one stored at 0.
  EXPECT_EQ(StoredCounter("entry_gap"), -999);  // disabled: not created
  // The order is that of creation: the stored counter, then the enabled ones of the rule set, then
  // "session", which comes into being when the run is counted.
  EXPECT_EQ(handler->counterStatus.GetAllCounterNames(),
            (std::vector<std::string>{"old", "races", "run_races", "session"}));
}

struct BadTextCase {
  const char* name;
  const char* text;
};

class BadStoredCountersTest : public RulesTest, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(BadStoredCountersTest, StartFromFreshCountersAndKeepTheText) {
  engine::Store::Get().SetString("AdM_Counters", GetParam().text);
  AdConfigHandler* handler = StartRun(kDocument.dump(), "en-GB");
  EXPECT_EQ(Stored("AdM_Counters.bad"), GetParam().text);
  EXPECT_TRUE(store_->flushedKeys.contains("AdM_Counters.bad"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "[AdConfigHandler] Stored counters are invalid, starting from fresh counters: "));
  EXPECT_EQ(StoredCounter("session"), 1);
  EXPECT_EQ(StoredCounter("races"), 0);
  EXPECT_TRUE(handler->IsConfigReady());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredCountersTest,
                         ::testing::Values(BadTextCase{"Garbage", "\x01\xff not json"},
                                           BadTextCase{"Truncated", R"({"counters":{"races":{"value":)"},
                                           BadTextCase{"WrongShape", R"({"counters":{"races":{"value":"many"}}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountersTest, CustomStorageWaitsUntilReady) {
  AdConfigHandler* handler = Start();
  std::map<std::string, std::string> custom{{"AdM_Counters", R"({"counters":{"races":{"value":3}}})"}};
  handler->SetCustomPrefsMethods([&](const std::string& key, const std::string& text) { custom[key] = text; },
                                 [&](const std::string& key) { return custom[key]; });
  handler->LoadAdPrefs();
  handler->SaveAdPrefs();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[AdConfigHandler] Prefs not ready, ignoring load"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[AdConfigHandler] Prefs not ready, ignoring save"));

  handler->prefsReady = true;
  handler->LoadAdPrefs();
  // The custom text gives neither name nor sessionOnly; the load takes 3 for races, and the next
  // trigger writes 4 through the custom setter with the name filled in from the key.
  EXPECT_EQ(handler->GetCounterValue("races"), 3);
  handler->IncrementCountersForTrigger("gameplay_exit", 1);
  EXPECT_NE(custom["AdM_Counters"].find(R"("races":{"name":"races","value":4)"), std::string::npos)
      << custom["AdM_Counters"];
}

TEST_F(CountersTest, PerFrameStepCountsSessionTimeOnceTheSceneIsLoaded) {
  AdConfigHandler* handler = Start();
  Seconds(2.0f);
  EXPECT_EQ(handler->GetCounterValue("session_time"), 0);

  handler->firstSceneLoaded = true;
  const int saves = store_->saves;
  // The first frame after the scene has loaded counts at once, giving 1. The next 2.5 seconds pass
  // two whole periods of a second, giving 3, and those two steps stay in memory without a save.
  Frames(1);
  EXPECT_EQ(handler->GetCounterValue("session_time"), 1);
  EXPECT_EQ(store_->saves, saves + 1);  // the first active frame stores at once
  // Half a second off the period, clear of where float sums could land either way.
  Seconds(2.5f);
  EXPECT_EQ(handler->GetCounterValue("session_time"), 3);
  EXPECT_EQ(store_->saves, saves + 1);
}

}  // namespace
