#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/data_manager.h"
#include "data/local_clock.h"
#include "platform/base/lifetime.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace data_test {

// An in-memory store that counts its flushes.
class CountingStore : public engine::MemoryKeyValueStore {
 public:
  bool Save() override {
    ++saves;
    return MemoryKeyValueStore::Save();
  }
  int saves = 0;
};

// Every data test runs on a fresh store, a clock standing at a fixed local time, and without a
// data root.
class DataTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto fresh = std::make_unique<CountingStore>();
    store = fresh.get();
    engine::Store::Install(std::move(fresh));
    now = LocalClock::FromLocalDate(2024, 5, 1, 12, 0, 0);
    LocalClock::SetSource([this] { return now; });
  }

  void TearDown() override {
    // A test's own design JSON must read cleanly unless the test is about bad JSON.
    if (!expectDesignWarnings) {
      EXPECT_FALSE(log.Contains("[DesignData]"));
    }
    EngineTest::TearDown();
  }

  void Advance(int64_t seconds) { now += seconds * LocalClock::kTicksPerSecond; }
  Ticks SecondsFromNow(int64_t seconds) const { return now + seconds * LocalClock::kTicksPerSecond; }

  CountingStore* store = nullptr;
  bool expectDesignWarnings = false;
  Ticks now = 0;
  testing_support::LogCapture log;
};

// Counts the raises of an event it subscribes to; unsubscribed when it dies.
struct Counter : engine::Lifetime {
  void Hit() { ++hits; }
  int hits = 0;
};

// A stat table: `levels` levels with values base, base + step, ...
nlohmann::json Stat(int levels, int base, int step, int delay = 60, int cost = 100, int power = 5);

// A small car: five levels on every upgradeable stat, 10..14 hit points.
nlohmann::json CarJson(const std::string& model, const std::string& saveKey);

// Design fields of a data root with the given cars and one chapter "1" holding the given modes.
nlohmann::json RootFields(const nlohmann::json& cars, const nlohmann::json& modes,
                          const nlohmann::json& carModelsByLevel = nlohmann::json::array());

// The authored "Prefabs/DataManager" fields.
nlohmann::json AuthoredFields();

}  // namespace data_test
