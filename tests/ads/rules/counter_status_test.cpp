/*
 * Checks the counter set on its own, without an engine run around it: a counter's fixed scope, its
 * stored JSON form, sums at the int limits, and which texts the reader takes. Text goes out
 * through ToJson and back in through FromJson, and hand-written text tries the reader alone. A
 * refused text gives an empty result, with the reason in the error string passed in.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ads/rules/ad_counter_status.h"

namespace {

using Vexlo::Ads::Internal::AdCounterStatus;
using Vexlo::Ads::Internal::CounterScopeError;

TEST(AdCounterStatusTest, ScopeOfAnExistingCounterCannotChange) {
  AdCounterStatus status;
  status.EnsureCounterCreated("session", true);
  EXPECT_TRUE(status.CounterExistsOrCanBeCreated("session", true));
  EXPECT_FALSE(status.CounterExistsOrCanBeCreated("session", false));
  EXPECT_TRUE(status.CounterExistsOrCanBeCreated("other", false));
  try {
    status.EnsureCounterCreated("session", false);
    // FAIL returns from the test, so the scope check after the catch is reached only when the call
    // threw.
    FAIL() << "no scope error";
  } catch (const CounterScopeError& e) {
    EXPECT_STREQ(e.what(), "Ad config exception! Attempting to change scope of a counter: session from True to False");
  }
  EXPECT_TRUE(status.FindCounter("session")->sessionOnly);
}

TEST(AdCounterStatusTest, StoredFormKeepsCreationOrderAndReadsBack) {
  AdCounterStatus status;
  // The names are created against alphabetical order, so a set that sorted its keys would fail the
  // comparison. A first increment also creates the counter, with sessionOnly false, and a
  // decrement may take a value below zero.
  status.IncrementCounter("zeta", 3);
  status.EnsureCounterCreated("alpha", true);
  status.DecrementCounter("alpha", 2);
  EXPECT_EQ(status.ToJson(),
            R"({"counters":{"zeta":{"name":"zeta","value":3,"sessionOnly":false},)"
            R"("alpha":{"name":"alpha","value":-2,"sessionOnly":true}}})");

  std::string error;
  auto back = AdCounterStatus::FromJson(status.ToJson(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->GetAllCounterNames(), (std::vector<std::string>{"zeta", "alpha"}));
  EXPECT_EQ(back->GetDebugString(),
            "[AdCounter: name=zeta, value=3, sessionOnly=False]\n[AdCounter: name=alpha, value=-2, sessionOnly=True]\n");
  back->ResetAllSessionCounters();
  EXPECT_EQ(back->GetCounterValue("alpha"), 0);
  EXPECT_EQ(back->GetCounterValue("zeta"), 3);
}

TEST(AdCounterStatusTest, TheKeyIsTheCounterNotItsInnerName) {
  std::string error;
  // The entry has no sessionOnly member and is still read; its inner name "b" gives way to the key
  // "a".
  auto status = AdCounterStatus::FromJson(R"({"counters":{"a":{"name":"b","value":4}}})", error);
  ASSERT_TRUE(status) << error;
  EXPECT_EQ(status->GetAllCounterNames(), std::vector<std::string>{"a"});
  EXPECT_EQ(status->FindCounter("a")->name, "a");
}

TEST(AdCounterStatusTest, SumsStopAtTheEndsOfTheIntRange) {
  AdCounterStatus status;
  status.SetCounterValue("big", INT_MAX);
  status.IncrementCounter("big", 5);
  EXPECT_EQ(status.GetCounterValue("big"), INT_MAX);
  status.SetCounterValue("small", INT_MIN);
  status.DecrementCounter("small", 1);
  EXPECT_EQ(status.GetCounterValue("small"), INT_MIN);
  // An unknown counter starts from 0, and 0 - INT_MIN is 2147483648, one more than an int holds.
  // Negating the amount as an int would overflow, so the sum needs a wider type or a check first.
  status.DecrementCounter("x", INT_MIN);
  EXPECT_EQ(status.GetCounterValue("x"), INT_MAX);
}

struct StoredTextCase {
  const char* name;
  const char* text;
  bool accepted;
};

class StoredCounterTextTest : public ::testing::TestWithParam<StoredTextCase> {};

TEST_P(StoredCounterTextTest, ReaderAcceptsOnlyTheStoredShape) {
  std::string error;
  const auto status = AdCounterStatus::FromJson(GetParam().text, error);
  EXPECT_EQ(status.has_value(), GetParam().accepted) << error;
  // Empty text is refused as well, but no message is demanded for it.
  if (!GetParam().accepted && *GetParam().text) {
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredCounterTextTest,
    ::testing::Values(StoredTextCase{"Empty", "", false},
                      StoredTextCase{"NoCounters", "{}", true},
                      StoredTextCase{"NullCounters", R"({"counters":null})", true},
                      StoredTextCase{"Garbage", "not json", false},
                      StoredTextCase{"CountersAsList", R"({"counters":[]})", false},
                      StoredTextCase{"ValueAsText", R"({"counters":{"a":{"value":"1"}}})", false},
                      StoredTextCase{"ValueTooLarge", R"({"counters":{"a":{"value":3000000000}}})", false},
                      StoredTextCase{"ScopeAsNumber", R"({"counters":{"a":{"sessionOnly":0}}})", false},
                      StoredTextCase{"EntryNotAnObject", R"({"counters":{"a":5}})", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
