/*
 * Checks how the engine picks the rule set in force and what follows from the choice. The user's
 * locale selects a country group; inside it the subconfigs are tried in order, with their
 * requiredCounters and counter definitions checked against the stored counters, and defaultConfig
 * is the fallback. Where sets must be told apart, they carry different show triggers, and
 * IsIngameInterstitialActive reveals which one answers. Counters that a test needs are put in the
 * store before StartRun, because the start loads them, counts the run in "session" and chooses the
 * set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rules_fixture.h"

namespace {

using nlohmann::json;
using rules_test::RulesTest;
using Vexlo::Ads::Internal::AdConfigHandler;

// A document whose groups have the given countries (none: the member is left out); each
// group's default rule set shows the trigger "group<index>", so the chosen group can be told.
std::string GroupsDocument(const std::vector<std::optional<std::vector<std::string>>>& groups) {
  json doc = {{"id", "groups"}, {"countryGroups", json::array()}};
  for (size_t i = 0; i < groups.size(); ++i) {
    json group = {{"defaultConfig", {{"showTriggers", {"group" + std::to_string(i)}}}}};
    // A missing member and an empty list are two different inputs: GroupWithoutCountriesIsAll
    // takes the first as every country, EmptyCountriesMatchNone takes the second as none.
    if (groups[i]) group["countries"] = *groups[i];
    doc["countryGroups"].push_back(group);
  }
  return doc.dump();
}

// Gives the index of the group in force, -1 when there is none, and -2 when the pointer leads to
// no element of the current config. No case expects -2, so it fails the test.
int ChosenGroup(const AdConfigHandler& handler) {
  if (!handler.currentCountryGroup) return -1;
  const auto& groups = handler.config->countryGroups;
  for (size_t i = 0; i < groups.size(); ++i) {
    // Compares addresses, since currentCountryGroup has to point into the config's own vector; a
    // copy with equal contents does not count.
    if (handler.currentCountryGroup.get() == &groups[i]) return static_cast<int>(i);
  }
  return -2;
}

struct GroupCase {
  const char* name;
  std::vector<std::optional<std::vector<std::string>>> groups;
  const char* locale;
  int expected;
  bool formatWarning;
};

class CountryGroupTest : public RulesTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CountryGroupTest, LocaleChoosesTheGroup) {
  const GroupCase& c = GetParam();
  AdConfigHandler* handler = StartRun(GroupsDocument(c.groups), c.locale);
  EXPECT_EQ(ChosenGroup(*handler), c.expected);
  // Compares for equality, so a well-formed locale must leave the warning out just as a malformed
  // one must raise it.
  EXPECT_EQ(log_.Contains(engine::LogLevel::Warning, "User locale is not in a correct format: "), c.formatWarning);
  if (c.expected >= 0) {
    EXPECT_TRUE(handler->IsIngameInterstitialActive("group" + std::to_string(c.expected)));
  } else {
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              std::string("[AdConfigHandler] Subconfig refresh error: Unsupported country and no fallback: ") +
                                  c.locale));
    EXPECT_FALSE(handler->IsConfigReady());
    EXPECT_FALSE(handler->AreAnyIngameInterstitialsActive());
  }
}

using Countries = std::vector<std::string>;
// An exact match wins wherever it stands: de-DE, all, en-GB gives index 2 for "en-GB". Without
// one, the first group that is for all or shares the region is taken, so all before fr-GB and
// fr-GB before all both give 0. The language alone counts for nothing. A locale in the wrong
// format skips this matching and takes the group for all, even where a group lists that same text,
// as "en_GB" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountryGroupTest,
    ::testing::Values(
        GroupCase{"ExactWinsOverEarlierAll", {Countries{"de-DE"}, Countries{"all"}, Countries{"en-GB"}}, "en-GB", 2, false},
        GroupCase{"EarlierAllWinsOverSameRegion", {Countries{"all"}, Countries{"fr-GB"}}, "en-GB", 0, false},
        GroupCase{"SameRegionOtherLanguage", {Countries{"fr-GB"}, Countries{"all"}}, "en-GB", 0, false},
        GroupCase{"LanguageAloneDoesNotMatch", {Countries{"en-US"}, Countries{"all"}}, "en-GB", 1, false},
        GroupCase{"DefaultGroup", {Countries{"de-DE"}, Countries{"all"}}, "fr-FR", 1, false},
        GroupCase{"GroupWithoutCountriesIsAll", {Countries{"de-DE"}, std::nullopt}, "fr-FR", 1, false},
        GroupCase{"EmptyCountriesMatchNone", {Countries{}, Countries{"de-DE"}}, "fr-FR", -1, false},
        GroupCase{"NoGroupAtAll", {Countries{"de-DE"}, Countries{"fr-FR"}}, "en-GB", -1, false},
        GroupCase{"NoLocaleTakesAll", {Countries{"de-DE"}, Countries{"all"}}, "", 1, true},
        GroupCase{"NoLocaleWithoutAll", {Countries{"de-DE"}}, "", -1, true},
        GroupCase{"UnderscoreTakesAll", {Countries{"en_GB"}, Countries{"all"}}, "en_GB", 1, true},
        GroupCase{"LanguageOnlyTakesAll", {Countries{"en-GB"}, Countries{"all"}}, "en", 1, true},
        GroupCase{"ExactIsCaseSensitive", {Countries{"en-gb"}, Countries{"all"}}, "en-GB", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected answers for a left side of 4, 5 and 6 against a right side of 5.
struct OperatorCase {
  const char* op;
  bool less, equal, greater;
};

class ComparisonTest : public RulesTest, public ::testing::WithParamInterface<OperatorCase> {};

TEST_P(ComparisonTest, OperatorComparesLeftWithRight) {
  const OperatorCase& c = GetParam();
  EXPECT_EQ(AdConfigHandler::IsConditionSatisfied(4, std::string(c.op), 5), c.less);
  EXPECT_EQ(AdConfigHandler::IsConditionSatisfied(5, std::string(c.op), 5), c.equal);
  EXPECT_EQ(AdConfigHandler::IsConditionSatisfied(6, std::string(c.op), 5), c.greater);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

// The same operator as a rule set's condition on a stored counter: the rule set is chosen
// exactly when the condition holds, else the default.
TEST_P(ComparisonTest, ConditionChoosesTheRuleSet) {
  const OperatorCase& c = GetParam();
  const json doc = {{"countryGroups",
                     {{{"subconfigs", {{{"requiredCounters", {{{"counterName", "level"}, {"condition", c.op}, {"value", 5}}}},
                                        {"showTriggers", {"specific"}}}}},
                       {"defaultConfig", {{"showTriggers", {"default"}}}}}}}};
  // Each value is a run of its own: the counter goes into the store first, since the start loads
  // it and the rule set is chosen from the loaded value.
  for (const auto& [value, expected] : {std::pair{4, c.less}, {5, c.equal}, {6, c.greater}}) {
    engine::Store::Get().SetString("AdM_Counters",
                                   json{{"counters", {{"level", {{"name", "level"}, {"value", value}}}}}}.dump());
    AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
    EXPECT_EQ(handler->IsIngameInterstitialActive("specific"), expected) << c.op << " with " << value;
    EXPECT_EQ(handler->IsIngameInterstitialActive("default"), !expected) << c.op << " with " << value;
    EndRun();
  }
}

INSTANTIATE_TEST_SUITE_P(Operators, ComparisonTest,
                         ::testing::Values(OperatorCase{">", false, false, true}, OperatorCase{">=", false, true, true},
                                           OperatorCase{"<=", true, true, false}, OperatorCase{"==", false, true, false},
                                           OperatorCase{"!=", true, false, true}, OperatorCase{"<", true, false, false}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a parameter
                           // name, so the operators are spelled out.
                           const std::string op = info.param.op;
                           if (op == ">") return std::string("Greater");
                           if (op == ">=") return std::string("GreaterOrEqual");
                           if (op == "<=") return std::string("LessOrEqual");
                           if (op == "==") return std::string("Equal");
                           if (op == "!=") return std::string("NotEqual");
                           return std::string("Less");
                         });

TEST_F(RulesTest, UnknownOperatorNeverHoldsAndIsLogged) {
  // Operators are matched as whole texts, so a trailing space is enough to miss. The sides are 5
  // and 1, where a reading as greater-or-equal would hold and show up. An absent operator is
  // logged as empty text.
  for (const std::optional<std::string>& op : {std::optional<std::string>("=>"), std::optional<std::string>("GE"),
                                               std::optional<std::string>(">= "), std::optional<std::string>()}) {
    EXPECT_FALSE(AdConfigHandler::IsConditionSatisfied(5, op, 1));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[AdConfigHandler] Unsupported op: " + op.value_or("")));
  }
}

TEST_F(RulesTest, FirstRuleSetWithoutConditionsIsAlwaysChosen) {
  const json doc = {{"countryGroups",
                     {{{"subconfigs", {{{"showTriggers", {"first"}}},
                                       {{"showTriggers", {"second"}}}}},
                       {"defaultConfig", {{"showTriggers", {"default"}}}}}}}};
  // Without requiredCounters there is nothing that can fail, so the first subconfig is taken ahead
  // of the second and of the default.
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  EXPECT_TRUE(handler->IsIngameInterstitialActive("first"));
  EXPECT_TRUE(log_.Contains("[AdConfigHandler] Subconfig refresh finished: Using specific"));
}

TEST_F(RulesTest, RuleSetForReturningPlayersFromTheThirdRun) {
  const json doc = {{"countryGroups",
                     {{{"subconfigs", {{{"requiredCounters", {{{"counterName", "session"}, {"condition", ">="}, {"value", 3}}}},
                                        {"entryEnabled", true}}}},
                       {"defaultConfig", {{"entryEnabled", false}}}}}}};
  std::vector<bool> entry;
  for (int run = 1; run <= 4; ++run) {
    // The run's own count is part of the condition: in run 3 "session" is 3 and 3 >= 3 holds, so
    // the answer comes from a choice made after the run was counted. The counter lives on through
    // EndRun in the store.
    entry.push_back(StartRun(doc.dump(), "de-DE")->IsEntryInterstitialEnabled());
    EXPECT_EQ(StoredCounter("session"), run);
    EndRun();
  }
  EXPECT_EQ(entry, (std::vector<bool>{false, false, true, true}));
}

TEST_F(RulesTest, NoDefaultAndNoMatchLeavesNoRuleSet) {
  const json doc = {{"countryGroups",
                     {{{"subconfigs", {{{"requiredCounters", {{{"counterName", "session"}, {"condition", ">"}, {"value", 10}}}},
                                        {"showTriggers", {"game_exit"}}}}},
                       {"defaultConfig", nullptr}}}}};
  // "session" is 1 in this first run, so 1 > 10 fails, and a null defaultConfig counts as no
  // default. What is left is no rule set at all, and both show questions are answered with no.
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Subconfig refresh error: No matching subconfig and no default for country: en-GB"));
  EXPECT_FALSE(handler->IsConfigReady());
  EXPECT_FALSE(handler->IsEntryInterstitialEnabled());
  EXPECT_FALSE(handler->CanShowIngameInterstitial("game_exit"));
  handler->IncrementCountersForTrigger("gameplay_exit", 1);
  EXPECT_EQ(handler->GetCounterValue("gameplay_exit"), 0);
}

// A served document that defines a counter the player already has with the other scope: the
// rule sets that define it are passed over and the stored counter is kept as it is.
TEST_F(RulesTest, ServedDocumentCannotChangeTheScopeOfAStoredCounter) {
  engine::Store::Get().SetString("AdM_Counters",
                                 R"({"counters":{"races":{"name":"races","value":5,"sessionOnly":false}}})");
  const json scoped = {{"name", "races"}, {"sessionOnly", true}, {"triggers", {"gameplay_exit"}}};
  const json doc = {{"countryGroups",
                     {{{"subconfigs", {{{"counters", {scoped}}, {"showTriggers", {"specific"}}}}},
                       {"defaultConfig", {{"counters", {{{"name", "races"}, {"triggers", {"gameplay_exit"}}}}},
                                          {"showTriggers", {"default"}}}}}}}};
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  EXPECT_TRUE(handler->IsIngameInterstitialActive("default"));
  // Passing over a subconfig is a warning, since the default can still serve; when the default
  // fails too, the second half expects an error. The subconfig has no requiredCounters, so the
  // scope of races is the one thing that keeps it from being chosen.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "[AdConfigHandler] Skipping config: Defined counter (races session: True ) is invalid with "
                            "saved state: [AdCounter: name=races, value=5, sessionOnly=False]"));
  EXPECT_EQ(StoredCounter("races"), 5);
  EndRun();

  // With the default defining it session-only as well, no rule set is left.
  const json strict = {{"countryGroups",
                        {{{"subconfigs", {{{"counters", {scoped}}}}}, {"defaultConfig", {{"counters", {scoped}}}}}}}};
  // The store outlives EndRun, so the key "AdConfig" is removed before the second start, while
  // "AdM_Counters" stays and races keeps its 5.
  engine::Store::Get().DeleteKey("AdConfig");
  handler = StartRun(strict.dump(), "en-GB");
  EXPECT_FALSE(handler->IsConfigReady());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[AdConfigHandler] Skipping default config: Defined counter (races"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Subconfig refresh error: No matching subconfig and no valid default for country: en-GB"));
  EXPECT_FALSE(handler->counterStatus.FindCounter("races")->sessionOnly);
  EXPECT_EQ(StoredCounter("races"), 5);
}

// The rule set in force defines "session" session-only before the run is counted: counting the
// run logs the scope error, skips that counter and goes on.
TEST_F(RulesTest, SessionOnlySessionCounterDoesNotStopCountingTheRun) {
  const json doc = {{"countryGroups",
                     {{{"defaultConfig", {{"entryEnabled", true},
                                          {"counters", {{{"name", "session"}, {"sessionOnly", true}},
                                                        {{"name", "runs"}, {"triggers", {"t"}}}}}}}}}}};
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "[AdConfigHandler] Ad config exception! Attempting to change scope of a counter: session "
                            "from True to False"));
  // The flag is set although the count failed, so the run is taken as counted.
  EXPECT_TRUE(handler->alreadyIncrementedSessionCounter);
  EXPECT_TRUE(handler->IsEntryInterstitialEnabled());
  // 0 and not 1: the rule set created "session" as session-only, and the count, which asks for the
  // lasting scope, was refused.
  EXPECT_EQ(StoredCounter("session"), 0);
  EXPECT_EQ(StoredCounter("runs"), 0);
  // The rest of the engine still works.
  handler->IncrementCountersForTrigger("t", 2);
  EXPECT_EQ(StoredCounter("runs"), 2);
}

// The first definition makes the counter; from then on the second one disqualifies the set.
TEST_F(RulesTest, RuleSetNamingOneCounterWithBothScopesIsUsedOnlyUntilTheCounterExists) {
  const json doc = {{"countryGroups",
                     {{{"defaultConfig", {{"counters", {{{"name", "twice"}, {"sessionOnly", true}},
                                                        {{"name", "twice"}, {"sessionOnly", false}}}}}}}}}};
  // At the first choice "twice" does not exist and both definitions pass. The first creates it as
  // session-only; when the set is checked again, False no longer fits, and with no other set in
  // the document none is in force.
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  EXPECT_TRUE(handler->counterStatus.FindCounter("twice")->sessionOnly);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "[AdConfigHandler] Skipping default config: Defined counter (twice session: False )"));
  EXPECT_FALSE(handler->IsConfigReady());
}

TEST_F(RulesTest, DebugTextShowsTheChoiceAndTheCounters) {
  const json doc = {{"countryGroups",
                     {{{"countries", {"en-GB", "all"}},
                       {"subconfigs", {{{"requiredCounters", {{{"counterName", "session"}, {"condition", ">"}, {"value", 5}}}}}}},
                       {"defaultConfig", {{"showTriggers", {"game_exit"}},
                                          {"counters", {{{"name", "races"}, {"triggers", {"gameplay_exit", "x"}},
                                                         {"firstCounter", 2}}}}}}}}}};
  AdConfigHandler* handler = StartRun(doc.dump(), "en-GB");
  // "session" is 1, so 1 > 5 fails and the default is marked as current. races is compared with
  // its firstCounter of 2, as no in-game interstitial has been shown in this run, and 0 >= 2 gives
  // False. "session" is listed as unused because the set in force defines no counter of that name.
  EXPECT_EQ(handler->GetDebugString(),
            "Subconfig locale: en-GB,all\n"
            "\nSubconfig 0\n\\- session>5\n"
            "\n<color=#EE4422>Default [Current]</color>\n"
            "--------"
            "\nEntry enabled: False"
            "\nShow triggers: \n \\- game_exit"
            "\n\nCurrent ingame conditions:"
            "\n[g][e]races 0>=2 -> False\n \\- Triggers: gameplay_exit,x"
            "\nUnused counters:\n \\- [g]session 1");
}

}  // namespace
