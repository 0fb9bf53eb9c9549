/*
 * Feeds the rule and counter readers, and then whole engine runs, with randomly damaged inputs
 * made from the built-in rules and a small counter set. Damage breaks the text at byte level,
 * while Reshape keeps it valid JSON but swaps or drops members, which gets deeper into the engine.
 * The first test checks that what is read can be written and read again; the second checks that a
 * run on such input still answers and leaves stored counters that can be read. Lower bounds on the
 * readable inputs keep both from passing on refusals alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/rules/ad_config.h"
#include "ads/rules/ad_counter_status.h"
#include "platform/base/random.h"
#include "platform/resources/resources.h"
#include "rules_fixture.h"

namespace {

using nlohmann::json;
using Vexlo::Ads::Internal::AdConfig;
using Vexlo::Ads::Internal::AdConfigHandler;
using Vexlo::Ads::Internal::AdCounterStatus;

// A fixed seed makes the same damage come back when the test is run again, so a failure can be
// repeated.
constexpr uint64_t kSeed = 20261229;

std::string BuiltInRules() {
  return engine::Resources::ReadFile(std::string(VELMO_ASSET_DIR) + "/AdConfig.json").value_or("{}");
}

const char* const kCounters =
    R"({"counters":{"session":{"name":"session","value":4,"sessionOnly":false},)"
    R"("races_since_ad":{"name":"races_since_ad","value":2147483646,"sessionOnly":false},)"
    R"("races_this_run":{"name":"races_this_run","value":-3,"sessionOnly":true}}})";

// Byte-level damage: flipped bytes, cut and doubled ranges, stray tokens, a cut-off end.
std::string Damage(std::string text, engine::Random& random) {
  static const char* const tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "null", "-1", "2147483648", "1e309",
                                       "\"x\"", "true", "\\u0000", "\\ud800", "[[[[[[[[[[[[[[[[", "\xff\xfe", "-"};
  const int edits = random.Range(1, 5);
  // An erase or a cut at 0 can leave nothing, and an empty text has no position to pick, so the
  // edits stop there.
  for (int i = 0; i < edits && !text.empty(); ++i) {
    const int at = random.Range(0, static_cast<int>(text.size()));
    // Range leaves out its upper bound, hence the + 1. With 100 bytes and at 90, the length is 1
    // to 10, so the stretch ends inside the text, and it is capped at 64 bytes.
    const int length = random.Range(1, std::min<int>(64, static_cast<int>(text.size()) - at) + 1);
    switch (random.Range(0, 5)) {
      case 0: text[at] = static_cast<char>(random.Range(0, 256)); break;
      case 1: text.erase(at, length); break;
      case 2: text.insert(at, text.substr(at, length)); break;
      case 3: text.insert(at, tokens[random.Range(0, std::size(tokens))]); break;
      default: text.resize(at); break;
    }
  }
  return text;
}

json OddValue(engine::Random& random) {
  switch (random.Range(0, 20)) {
    case 0: return nullptr;
    case 1: return true;
    case 2: return 0;
    case 3: return -1;
    case 4: return 2147483647;
    case 5: return -2147483647 - 1;
    case 6: return 2147483648LL;
    case 7: return 1.5;
    case 8: return "";
    case 9: return "all";
    case 10: return "en-GB";
    case 11: return "session";
    case 12: return random.Range(0, 2) ? ">=" : "!=";
    case 13: return json::array();
    case 14: return json::object();
    case 15: return json::array({"all", "en-GB"});
    case 16: return json::array({{{"name", "session"}, {"sessionOnly", true}, {"triggers", {"gameplay_exit"}}}});
    case 17: return json::array({{{"counterName", "races_since_ad"}, {"condition", "<"}, {"value", 2147483647}}});
    case 18: return std::string("\x1b[31m\r\n") + std::to_string(random.Range(0, 100));
    default: return json::array({"gameplay_exit", "game_exit"});
  }
}

// Shape damage that stays valid JSON: members replaced by odd values or dropped.
void Reshape(json& node, engine::Random& random) {
  if (!node.is_structured()) return;
  // Erasing inside the loop would invalidate the iterator, so the keys are gathered and dropped
  // afterwards.
  std::vector<std::string> drop;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const int roll = random.Range(0, 100);
    // Of 100 rolls, 0 to 3 replace the member and 4 or 5 drop it, while the rest go deeper. An
    // array has no keys, so a 4 or 5 there goes deeper too.
    if (roll < 4) {
      *it = OddValue(random);
    } else if (roll < 6 && node.is_object()) {
      drop.push_back(it.key());
    } else {
      Reshape(*it, random);
    }
  }
  for (const std::string& key : drop) node.erase(key);
}

TEST(RulesMutationTest, BrokenDocumentsAndCounterSetsAreRefusedOrReadSafely) {
  engine::Random random(kSeed);
  const std::string rules = BuiltInRules();
  int readRules = 0;
  int readCounters = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string error;
    std::vector<std::string> warnings;
    const auto config = AdConfig::FromJson(Damage(rules, random), error, &warnings);
    if (config) {
      ++readRules;
      // What was read can be written and read back.
      EXPECT_TRUE(AdConfig::FromJson(config->ToJson(false), error));
    } else {
      EXPECT_FALSE(error.empty());
    }
    const auto counters = AdCounterStatus::FromJson(Damage(kCounters, random), error);
    if (counters) {
      ++readCounters;
      EXPECT_TRUE(AdCounterStatus::FromJson(counters->ToJson(), error));
    }
  }
  // The damage must leave some documents readable, or the engine below is never reached.
  EXPECT_GT(readRules, 0);
  EXPECT_GT(readCounters, 0);
}

class RulesEngineMutationTest : public rules_test::RulesTest {};

// Whole runs of the engine on reshaped documents and counter sets: whatever a server or a
// damaged store hands it, it answers and counts without failing.
TEST_F(RulesEngineMutationTest, EngineRunsOnReshapedDocuments) {
  engine::Random random(kSeed + 1);
  const json rules = json::parse(BuiltInRules());
  const json counters = json::parse(kCounters);
  const char* const locales[] = {"en-GB", "pt-BR", "xx-YY", "", "en_GB", "de-DE"};
  int withRules = 0;
  for (int i = 0; i < 1000; ++i) {
    json document = rules;
    Reshape(document, random);
    json stored = counters;
    Reshape(stored, random);
    // The store keeps its content between runs, so it is emptied before the counters are put in
    // and the handler starts; otherwise one pass could lean on what an earlier one left.
    engine::Store::Get().DeleteAll();
    // On average three of four passes keep the counters valid JSON, and seven of eight the rules,
    // so most runs get past the parser.
    engine::Store::Get().SetString("AdM_Counters", random.Range(0, 4) ? stored.dump() : Damage(stored.dump(), random));
    AdConfigHandler* handler = StartRun(random.Range(0, 8) ? document.dump() : Damage(document.dump(), random),
                                        locales[random.Range(0, std::size(locales))]);
    if (handler->IsConfigReady()) ++withRules;
    for (int step = 0; step < 6; ++step) {
      handler->IncrementCountersForTrigger("gameplay_exit", random.Range(0, 2) ? 1 : 2147483647);
      handler->CanShowIngameInterstitial("game_exit");
      handler->IsEntryInterstitialEnabled();
    }
    handler->ResetCountersOnEntryShow();
    handler->DecrementCountersOnVideoShow();
    handler->ResetCountersOnIngameShow();
    handler->firstGameInterstitialShown = true;
    handler->AreAllCountersSatisfied();
    // Empty debug text is accepted only while no rule set is ready.
    EXPECT_FALSE(handler->GetDebugString().empty() && handler->IsConfigReady());
    // The stored counters always read back.
    std::string error;
    EXPECT_TRUE(AdCounterStatus::FromJson(Stored("AdM_Counters"), error)) << error;
    EndRun();
    log_.Clear();
  }
  // Most runs must still reach a rule set, or the counting above was never exercised.
  EXPECT_GT(withRules, 500);
}

}  // namespace
