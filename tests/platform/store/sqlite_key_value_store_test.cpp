// What the SQLite store keeps across a reopen.
#include "platform/store/sqlite_key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/app_paths.h"
#include "store_test_files.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::LogLevel;
using engine::SqliteKeyValueStore;
using store_test::TempDir;
using testing_support::LogCapture;

// Checks what a SQLite-backed store has on disk by writing through one store object, destroying
// it, and reading through a second one on the same path. The inner braces in the tests matter:
// they end the first object's life, so later reads cannot be answered from its memory. Further
// tests put rows into the file with raw SQL to see how loading treats values it cannot accept, and
// open the store through the application's data folder.
class SqliteStoreTest : public testing_support::EngineTest {
 protected:
  // Gives a new store on the same path at each call, so calling it again after the previous store
  // is gone acts as a restart.
  std::unique_ptr<SqliteKeyValueStore> Open() {
    return std::make_unique<SqliteKeyValueStore>(path);
  }

  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string path = dir.File("store.db");
};

TEST_F(SqliteStoreTest, StringsAndIntsSurviveAReopen) {
  // The empty text, non-ASCII, an embedded zero byte, invalid UTF-8, SQL syntax and a long value
  // have to come back byte for byte. The length 10 counts the zero byte: 3 + 1 + 6.
  const std::vector<std::string> texts = {"",
                                          "1.0.11.1.20.0",
                                          "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac",
                                          std::string("nul\0inside", 10),
                                          "\xff\xfe not UTF-8",
                                          "'); DROP TABLE entries; --",
                                          std::string(100000, 'x')};
  const std::vector<int> ints = {0, 1, -1, 42, INT_MAX, INT_MIN};
  {
    auto store = Open();
    for (size_t i = 0; i < texts.size(); ++i) {
      store->SetString("text" + std::to_string(i), texts[i]);
    }
    for (size_t i = 0; i < ints.size(); ++i) store->SetInt("int" + std::to_string(i), ints[i]);
    // Here the key itself contains SQL, so keys as well as values must reach the database as data
    // and not as part of a statement.
    store->SetString("'; DELETE FROM entries; --", "key with SQL");
    ASSERT_TRUE(store->Save());
  }
  // Started before the reopen so that warnings given while loading are caught too.
  LogCapture log;
  auto store = Open();
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i], store->GetString("text" + std::to_string(i))) << i;
  }
  for (size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(ints[i], store->GetInt("int" + std::to_string(i))) << i;
  }
  EXPECT_EQ("key with SQL", store->GetString("'; DELETE FROM entries; --"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteStoreTest, FloatsSurviveAReopenBitForBit) {
  const std::vector<float> floats = {
      0.1f,
      1.0f / 3.0f,
      -0.0f,
      0.0f,
      1e-38f,  // below the smallest normal float
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN(),
      std::bit_cast<float>(0xffc12345u),  // a NaN with a payload and the sign set
      16777217.0f,
      123456.789f,
  };
  {
    auto store = Open();
    for (size_t i = 0; i < floats.size(); ++i) store->SetFloat(std::to_string(i), floats[i]);
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  for (size_t i = 0; i < floats.size(); ++i) {
    // The fallback 7.0f is not among the written values, so a key that failed to load cannot pass
    // as a match.
    const float read = store->GetFloat(std::to_string(i), 7.0f);
    // Compares bit patterns because == is wrong for this purpose: a NaN never equals itself, and
    // -0.0f equals 0.0f although their sign bits differ.
    EXPECT_EQ(std::bit_cast<uint32_t>(floats[i]), std::bit_cast<uint32_t>(read))
        << i << ": wrote " << floats[i] << ", read " << read;
  }
}

TEST_F(SqliteStoreTest, TypesSurviveAReopen) {
  {
    auto store = Open();
    // The same number is stored under three types, so only a type kept on disk can tell the rows
    // apart after the reopen.
    store->SetString("s", "7");
    store->SetInt("i", 7);
    store->SetFloat("f", 7.0f);
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  LogCapture log;
  EXPECT_EQ(0, store->GetInt("s"));
  EXPECT_EQ(0.0f, store->GetFloat("i"));
  EXPECT_EQ("", store->GetString("f"));
  // One warning for each of the three mismatched reads above; the matching read that follows is
  // not part of the count.
  EXPECT_EQ(3u, log.Count(LogLevel::Warning));
  EXPECT_EQ(7, store->GetInt("i"));
}

TEST_F(SqliteStoreTest, UnsavedWritesAreNotOnDisk) {
  {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetInt("changed", 1);
    ASSERT_TRUE(store->Save());
    // From here on nothing is saved, so destroying the store must drop the change, the new key and
    // the delete. Saving from the destructor would break this test.
    store->SetInt("changed", 2);
    store->SetInt("new", 3);
    store->DeleteKey("kept");
  }
  auto store = Open();
  EXPECT_EQ(1, store->GetInt("kept"));
  EXPECT_EQ(1, store->GetInt("changed"));
  EXPECT_FALSE(store->HasKey("new"));
}

TEST_F(SqliteStoreTest, DeletesReachTheDiskWithTheSave) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("a");
    // Deleting a key that has no row must not make the save fail.
    store->DeleteKey("never stored");
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(2, store->GetInt("b"));
    // The wipe and the new value go out in one save, and the next open must find "c" but not "b".
    store->DeleteAll();
    store->SetString("c", "after the wipe");
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ("after the wipe", store->GetString("c"));
}

// Rows the store cannot read back are moved, as they were, into entries_kept_aside when the
// file opens, so a later save of the same key cannot destroy them.
TEST_F(SqliteStoreTest, UnreadableRowsAreKeptAsideAtOnce) {
  {
    auto store = Open();
    store->SetInt("good", 5);
    ASSERT_TRUE(store->Save());
  }
  // Runs while no store is open, so the rows are first seen by the next load. 4294967296 is 2^32,
  // one more than 32 bits can hold, which makes it invalid both as an int and as the bits of a
  // float.
  store_test::RunSql(path,
                     "INSERT INTO entries VALUES ('text as int', 'int', 'abc');"
                     "INSERT INTO entries VALUES ('too big', 'int', 4294967296);"
                     "INSERT INTO entries VALUES ('float bits', 'float', 4294967296);"
                     "INSERT INTO entries VALUES ('real float', 'float', 0.5);"
                     "INSERT INTO entries VALUES ('no value', 'string', NULL);"
                     "INSERT INTO entries VALUES ('a blob', 'string', X'0102');"
                     "INSERT INTO entries VALUES ('odd type', 'bool', 1);"
                     "INSERT INTO entries VALUES (X'00ff', 'int', 1);");
  // Seven keys only: the eighth bad row has a blob as its key and is checked separately below.
  const std::vector<std::string> bad = {"text as int", "too big",  "float bits", "real float",
                                        "no value",    "a blob",   "odd type"};
  LogCapture log;
  auto store = Open();
  EXPECT_EQ(5, store->GetInt("good"));
  for (const std::string& key : bad) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + key + "\"")) << key;
  }
  EXPECT_FALSE(store->HasKey(std::string("\0\xff", 2)));
  // One warning per bad row, the seven listed here plus the blob key, makes eight.
  EXPECT_EQ(bad.size() + 1, log.Count(LogLevel::Warning));
  EXPECT_EQ(0u, log.Count(LogLevel::Error));

  // On disk before any save, bytes and types as they were.
  auto keptAside = [&](const std::string& sql) {
    // Uses its own connection so that the rows are seen as the file holds them, without the
    // store's loading in between.
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr)) << sql;
    std::string out;
    // Joins columns with "|" and ends each row with a newline, so a whole result can be compared
    // as one string.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A SQL NULL gives a null pointer here, which must not be appended to the string.
        const unsigned char* text = sqlite3_column_text(statement, column);
        out += text ? reinterpret_cast<const char*>(text) : "NULL";
        out += column + 1 < sqlite3_column_count(statement) ? "|" : "\n";
      }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
  };
  // quote() keeps the storage type visible: text comes out as 'abc', a blob as X'0102' and a
  // number bare. Ordering by rowid gives the order in which the rows were set aside.
  const std::string asideSql =
      "SELECT quote(key), type, quote(value), reason FROM entries_kept_aside ORDER BY rowid";
  const std::string expected =
      "'text as int'|int|'abc'|not a valid int\n"
      "'too big'|int|4294967296|not a valid int\n"
      "'float bits'|float|4294967296|not a valid float\n"
      "'real float'|float|0.5|not a valid float\n"
      "'no value'|string|NULL|not a valid string\n"
      "'a blob'|string|X'0102'|not a valid string\n"
      "'odd type'|bool|1|not a valid bool\n"
      "X'00FF'|int|1|key is not text\n";
  EXPECT_EQ(expected, keptAside(asideSql));
  // Only the good row is left in entries, which shows that the bad ones were moved and not just
  // copied.
  EXPECT_EQ("'good'\n", keptAside("SELECT quote(key) FROM entries"));

  // A new value under a bad row's key leaves the kept copy alone, and a reopen keeps no second one.
  store->SetInt("too big", 1);
  ASSERT_TRUE(store->Save());
  // Closes the store before the next open, which then has to load the new value from disk.
  store.reset();
  log.Clear();
  EXPECT_EQ(1, Open()->GetInt("too big"));
  EXPECT_EQ(0u, log.Count(LogLevel::Warning));
  // The same text as before proves both points: the old 'too big' row still has its value, and no
  // row was added.
  EXPECT_EQ(expected, keptAside(asideSql));
}

TEST(SqliteStoreDataDir, OpensStoreDbInTheDataFolder) {
  TempDir dir;
  // The data folder is set through static calls and outlives this test, so the old value is put
  // back at the end.
  const std::string previous = engine::AppPaths::DataDir();
  // The folder does not exist yet, so the save below can only succeed if something on the way
  // creates it.
  engine::AppPaths::SetDataDir(dir.File("not yet made"));
  {
    auto store = SqliteKeyValueStore::OpenInDataDir();
    EXPECT_EQ(dir.File("not yet made/store.db"), store->Path());
    store->SetInt("GameSession", 1);
    EXPECT_TRUE(store->Save());
  }
  // Opening by the explicit path shows that the value landed in that very file.
  EXPECT_EQ(1, SqliteKeyValueStore(dir.File("not yet made/store.db")).GetInt("GameSession"));
  engine::AppPaths::SetDataDir(previous);
}

}  // namespace
