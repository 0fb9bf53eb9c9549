#pragma once
#include <memory>
#include <optional>

#include "game/setup/game_setup.h"
#include "platform/base/runtime_platform.h"
#include "platform/net/reachability.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace game_test {

// A clean engine with every game type declared, an in-memory store, the editor platform and no
// network, so what the game downloads takes its built-in copies.
class OfflineGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    RegisterGameTypes();
  }
  void TearDown() override {
    engine::Reachability::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }
};

}  // namespace game_test
