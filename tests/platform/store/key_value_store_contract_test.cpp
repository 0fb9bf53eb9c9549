// Behaviour both backends share: typed values, wrong-type reads, has/delete/deleteAll on
// pending and saved state.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/store/memory_key_value_store.h"
#include "platform/store/sqlite_key_value_store.h"
#include "store_test_files.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::CachedKeyValueStore;
using engine::LogLevel;
using store_test::TempDir;
using testing_support::LogCapture;

// Runs one set of tests against two store backends through the CachedKeyValueStore interface, so
// behaviour checked here has to hold for both. The two Make functions take the same TempDir so
// that the fixture can build either backend with one expression; the in-memory one ignores it,
// while the SQLite one puts its file there. The tests then mix unsaved and saved state on a fresh
// store, because a read has to reflect pending sets and deletes as well as what Save has already
// taken.
struct MemoryBackend {
  static std::unique_ptr<CachedKeyValueStore> Make(const TempDir&) {
    return std::make_unique<engine::MemoryKeyValueStore>();
  }
};

struct SqliteBackend {
  static std::unique_ptr<CachedKeyValueStore> Make(const TempDir& dir) {
    return std::make_unique<engine::SqliteKeyValueStore>(dir.File("store.db"));
  }
};

template <typename Backend>
class KeyValueStoreContract : public testing_support::EngineTest {
 protected:
  // Declared before the store because members are built in order: Make needs a finished folder,
  // and on teardown the store is destroyed before the folder.
  TempDir dir;
  std::unique_ptr<CachedKeyValueStore> store = Backend::Make(dir);
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStoreContract, Backends);

TYPED_TEST(KeyValueStoreContract, ValuesReadBackWithTheirType) {
  // The base class depends on the template parameter, so the member is only found through this->.
  auto& store = *this->store;
  // The explicit length 3 keeps the zero byte; built from the bare literal, the string would stop
  // at "a".
  store.SetString("name", std::string("a\0b", 3));
  store.SetString("", "empty key");
  store.SetInt("min", INT_MIN);
  store.SetInt("max", INT_MAX);
  store.SetFloat("half", -0.5f);

  // The first pass reads pending values and then saves them; the second reads the same values
  // after that save. The Save ending the second pass has nothing new to write and must still
  // succeed.
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "after save" : "before save");
    EXPECT_EQ(std::string("a\0b", 3), store.GetString("name"));
    EXPECT_EQ("empty key", store.GetString(""));
    EXPECT_EQ(INT_MIN, store.GetInt("min"));
    EXPECT_EQ(INT_MAX, store.GetInt("max"));
    EXPECT_EQ(-0.5f, store.GetFloat("half"));
    ASSERT_TRUE(store.Save());
  }
}

TYPED_TEST(KeyValueStoreContract, MissingKeysGiveTheFallbackQuietly) {
  LogCapture log;
  EXPECT_EQ("none", this->store->GetString("absent", "none"));
  EXPECT_EQ(-1, this->store->GetInt("absent", -1));
  EXPECT_EQ(2.5f, this->store->GetFloat("absent", 2.5f));
  EXPECT_TRUE(log.Lines().empty());
}

TYPED_TEST(KeyValueStoreContract, WrongTypeReadsGiveTheFallbackAndWarn) {
  auto& store = *this->store;
  store.SetString("text", "12");
  store.SetInt("count", 7);
  store.SetFloat("volume", 0.75f);

  struct Case {
    std::string key;
    std::string read;  // the type asked for
  };
  // Covers the six mismatched pairs of three stored types and three read types. "text" holds "12",
  // so a read that parsed the string would return 12 instead of the fallback -3.
  const Case cases[] = {{"text", "int"},    {"text", "float"}, {"count", "string"},
                        {"count", "float"}, {"volume", "int"}, {"volume", "string"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " read as " + c.read);
    // Made anew for each case, so the count of one line below belongs to a single read.
    LogCapture log;
    if (c.read == "int") {
      EXPECT_EQ(-3, store.GetInt(c.key, -3));
    } else if (c.read == "float") {
      EXPECT_EQ(9.5f, store.GetFloat(c.key, 9.5f));
    } else {
      EXPECT_EQ("fb", store.GetString(c.key, "fb"));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Store] Key \"" + c.key + "\""));
    EXPECT_EQ(1u, log.Lines().size());
  }
  // The stored value is untouched by the bad reads.
  EXPECT_EQ("12", store.GetString("text"));
  EXPECT_EQ(7, store.GetInt("count"));
  EXPECT_EQ(0.75f, store.GetFloat("volume"));
}

TYPED_TEST(KeyValueStoreContract, SettingAnotherTypeReplacesTheValue) {
  auto& store = *this->store;
  store.SetInt("key", 5);
  store.SetString("key", "five");
  EXPECT_EQ("five", store.GetString("key"));
  // The earlier 5 must be gone: the key now holds a string, so the int read falls back to 0.
  EXPECT_EQ(0, store.GetInt("key"));
}

TYPED_TEST(KeyValueStoreContract, HasAndDeleteFollowPendingAndSavedState) {
  auto& store = *this->store;
  EXPECT_FALSE(store.HasKey("a"));
  store.SetInt("a", 1);
  EXPECT_TRUE(store.HasKey("a"));
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(4, store.GetInt("a", 4));

  store.SetInt("a", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.HasKey("a"));
  // This delete hides a value that is already saved, so HasKey must turn false before the next
  // Save as well as after it.
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.HasKey("a"));
}

TYPED_TEST(KeyValueStoreContract, DeleteAllDropsEverythingSetBeforeIt) {
  auto& store = *this->store;
  store.SetInt("saved", 1);
  ASSERT_TRUE(store.Save());
  store.SetString("pending", "x");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("saved"));
  EXPECT_FALSE(store.HasKey("pending"));

  // Written after the wipe but saved together with it, so Save has to apply the wipe first or this
  // value would be lost.
  store.SetFloat("after", 1.5f);
  EXPECT_TRUE(store.HasKey("after"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.HasKey("saved"));
  EXPECT_EQ(1.5f, store.GetFloat("after"));
}

TYPED_TEST(KeyValueStoreContract, SaveClearsThePendingWrites) {
  auto& store = *this->store;
  EXPECT_EQ(0u, store.PendingCount());
  store.SetInt("a", 1);
  store.SetInt("a", 2);
  store.DeleteKey("b");
  // The two sets of "a" count as one pending write, and deleting "b" counts although it was never
  // set: 1 + 1 = 2.
  EXPECT_EQ(2u, store.PendingCount());
  store.DeleteAll();
  // The wipe replaces the two earlier entries and is itself one pending change.
  EXPECT_EQ(1u, store.PendingCount());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(0u, store.PendingCount());
  EXPECT_TRUE(store.Save());
}

}  // namespace
