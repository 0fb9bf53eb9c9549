/*
 * Puts each test on its own counting store and plays game starts over it. SetUp hands the store to
 * the engine and keeps a raw pointer, so a test can read the flush counts while other code writes
 * through the global store. StartRun and EndRun can alternate within one test, because ending a
 * run destroys the world's objects and leaves the stored text for the next one.
 */
#include "rules_fixture.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "ads/parameters/ad_parameters.h"
#include "platform/store/key_value_store.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace rules_test {

using Vexlo::Ads::Internal::AdConfigDownloader;
using Vexlo::Ads::Internal::AdConfigHandler;

bool CountingStore::Save() {
  ++saves;
  // The set keeps a key once, however many saves wrote it.
  for (const auto& [key, change] : PendingChanges()) flushedKeys.insert(key);
  return MemoryKeyValueStore::Save();
}

void RulesTest::SetUp() {
  EngineTest::SetUp();
  auto store = std::make_unique<CountingStore>();
  // The pointer has to be taken before the move, which leaves `store` null.
  store_ = store.get();
  engine::Store::Install(std::move(store));
  engine::Resources::ClearCache();
  AdParameters::current.logsEnabled = true;
}

void RulesTest::TearDown() {
  AdParameters::current.logsEnabled = false;
  EngineTest::TearDown();
}

AdConfigHandler* RulesTest::StartRun(const std::string& savedDocument, const std::string& locale) {
  if (!savedDocument.empty()) engine::Store::Get().SetString(AdConfigDownloader::savedConfigKey, savedDocument);
  AdConfigDownloader::Options options;
  options.isConnected = [] { return false; };
  handler_ = AdConfigHandler::Create(nullptr, options);
  handler_->currentLocale = locale;
  handler_->RefreshSubConfig();
  handler_->LoadAdPrefs();
  handler_->IncrementSessionCounter();
  return handler_;
}

void RulesTest::EndRun() {
  engine::World& world = engine::World::Get();
  if (auto* object = world.Find(AdConfigHandler::TypeName)) world.Destroy(object);
  if (auto* object = world.Find(AdConfigDownloader::TypeName)) world.Destroy(object);
  world.ProcessDestroyed();
  handler_ = nullptr;
}

std::string RulesTest::Stored(const std::string& key) { return engine::Store::Get().GetString(key); }

int RulesTest::StoredCounter(const std::string& name) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which becomes -999
  // below.
  const auto json = nlohmann::json::parse(Stored("AdM_Counters"), nullptr, false);
  if (json.is_discarded() || !json.contains("counters") || !json["counters"].contains(name)) return -999;
  return json["counters"][name]["value"].get<int>();
}

size_t RulesTest::LinesWithTag(engine::LogLevel level, const std::string& tag) const {
  size_t count = 0;
  for (const auto& line : log_.Lines()) {
    // Searching backwards from position 0 can only match at the start, so a tag later in the line
    // is not counted.
    if (line.level == level && line.text.rfind(tag, 0) == 0) ++count;
  }
  return count;
}

}  // namespace rules_test
