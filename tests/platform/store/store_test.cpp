/*
 * Checks the global Store access: it works before anything is installed, hands out the installed
 * object itself, and falls back to an empty memory store when null is installed. Values written
 * earlier must not show through a newly installed store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace {

using engine::Store;

class StoreTest : public testing_support::EngineTest {};

TEST_F(StoreTest, WorksInMemoryBeforeAnyIsInstalled) {
  Store::Get().SetInt("GameSession", 3);
  EXPECT_TRUE(Store::Get().Save());
  EXPECT_EQ(3, Store::Get().GetInt("GameSession"));
}

TEST_F(StoreTest, GetReturnsTheInstalledStore) {
  Store::Get().SetInt("before", 1);
  auto installed = std::make_unique<engine::MemoryKeyValueStore>();
  // Taken before the move, which leaves the unique_ptr empty.
  engine::KeyValueStore* expected = installed.get();
  Store::Install(std::move(installed));
  EXPECT_EQ(expected, &Store::Get());
  EXPECT_FALSE(Store::Get().HasKey("before"));
}

TEST_F(StoreTest, InstallingNothingGivesAFreshMemoryStore) {
  Store::Get().SetInt("before", 1);
  Store::Install(nullptr);
  EXPECT_FALSE(Store::Get().HasKey("before"));
  Store::Get().SetInt("after", 2);
  EXPECT_EQ(2, Store::Get().GetInt("after"));
}

}  // namespace
