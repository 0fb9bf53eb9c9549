#pragma once
#include <set>
#include <string>

#include "ads/rules/ad_config_handler.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace rules_test {

// The in-memory store, counting its flushes and remembering which keys they wrote.
class CountingStore : public engine::MemoryKeyValueStore {
 public:
  bool Save() override;

  int saves = 0;
  std::set<std::string> flushedKeys;
};

// A fresh in-memory store, ad logging on and the log captured, for each test.
class RulesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One start of the game as the facade makes it: the engine with its document (stored as the
  // saved copy unless empty), the locale, a refresh, the stored counters and the run counted.
  // Offline, so the saved or built-in copy stays in force.
  Vexlo::Ads::Internal::AdConfigHandler* StartRun(const std::string& savedDocument,
                                                 const std::string& locale);
  // Ends the current run: the engine's objects go, the store stays.
  void EndRun();

  static std::string Stored(const std::string& key);
  // The stored counter's value, or -999 when the stored set has no such counter.
  static int StoredCounter(const std::string& name);
  // The number of lines of that level starting with `tag`.
  size_t LinesWithTag(engine::LogLevel level, const std::string& tag) const;

  CountingStore* store_ = nullptr;
  testing_support::LogCapture log_;
  Vexlo::Ads::Internal::AdConfigHandler* handler_ = nullptr;
};

}  // namespace rules_test
