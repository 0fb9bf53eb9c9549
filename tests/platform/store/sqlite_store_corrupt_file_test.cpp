// A file that is not a readable store is moved aside, bytes intact, and the store starts empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/store/sqlite_key_value_store.h"
#include "store_test_files.h"
#include "support/log_capture.h"

namespace {

using engine::LogLevel;
using engine::SqliteKeyValueStore;
using store_test::ReadBytes;
using store_test::TempDir;
using store_test::WriteBytes;
using testing_support::LogCapture;

// Damages store files in different ways, opens a store on them, and checks that the old file is
// renamed with its bytes unchanged while an empty, usable store takes its place. The parameterised
// test builds its file through a case's make function, records the bytes before opening, and
// compares them with the moved copy. Separate tests cover what the copies are called, the log file
// beside the database, and a folder at the store's path, which must not be treated as corruption.
bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// A real store with enough rows to span many pages.
void MakeStore(const std::string& path) {
  // A local object, so the store is closed by the time a caller reads or edits the file.
  SqliteKeyValueStore store(path);
  for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  ASSERT_TRUE(store.Save());
}

struct CorruptCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  std::string name;
  std::function<void(const std::string& path)> make;
};

const CorruptCase kCorruptCases[] = {
    {"text", [](const std::string& path) { WriteBytes(path, "this is not a database\n"); }},
    {"binary",
     [](const std::string& path) {
       std::string bytes(8192, '\0');
       // The cast keeps the low byte, giving a repeatable pattern: 7, 138, then 269 - 256 = 13.
       for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
       WriteBytes(path, bytes);
     }},
    {"header_only",
     [](const std::string& path) {
       MakeStore(path);
       // The SQLite file header is 100 bytes long, so this leaves a valid start with no page
       // content behind it.
       WriteBytes(path, ReadBytes(path).substr(0, 100));
     }},
    {"truncated",
     [](const std::string& path) {
       MakeStore(path);
       const std::string bytes = ReadBytes(path);
       WriteBytes(path, bytes.substr(0, bytes.size() / 2));
     }},
    {"pages_overwritten",
     [](const std::string& path) {
       MakeStore(path);
       std::string bytes = ReadBytes(path);
       // Starting at 4096 spares the header, so the file still looks like a database until its
       // later pages are read.
       for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xa5);
       WriteBytes(path, bytes);
     }},
    // A damaged index passes SQLite's quick check; only the full one sees it.
    {"index_out_of_step",
     [](const std::string& path) {
       MakeStore(path);
       std::string bytes = ReadBytes(path);
       // The page size is stored big-endian at offset 16: bytes 0x10 0x00 give 4096.
       const size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) |
                               static_cast<unsigned char>(bytes[17]);
       ASSERT_GE(pageSize, 512u);
       bool changed = false;
       // Begins at the second page, because the first one starts with the file header and not with
       // a page type byte.
       for (size_t page = pageSize; page < bytes.size() && !changed; page += pageSize) {
         if (bytes[page] != 0x0a) continue;  // not a leaf page of an index
         const size_t at = bytes.find("key2", page);
         // The search runs to the end of the file, so a hit beyond this page is rejected.
         if (at == std::string::npos || at >= page + pageSize) continue;
         // Changes the digit after "key", so an entry such as "key25" becomes "key95". The page
         // keeps its structure, but the index no longer agrees with the table.
         bytes[at + 3] = bytes[at + 3] == '9' ? '8' : '9';
         changed = true;
       }
       ASSERT_TRUE(changed) << "no index page found";
       WriteBytes(path, bytes);
     }},
    {"foreign_table",
     [](const std::string& path) {
       // This is a sound SQLite database whose entries table has other columns, so a wrong schema
       // is handled like damage.
       store_test::RunSql(path, "CREATE TABLE entries (a, b); INSERT INTO entries VALUES (1, 2);");
     }},
};

class CorruptFileTest : public testing::TestWithParam<CorruptCase> {
 protected:
  TempDir dir;
  std::string path = dir.File("store.db");
};

TEST_P(CorruptFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  GetParam().make(path);
  // Read before the store opens, since afterwards the path holds a different file.
  const std::string bytes = ReadBytes(path);

  LogCapture log;
  {
    SqliteKeyValueStore store(path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Store] " + path + " is unreadable"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to " + path + ".corrupt"));
    EXPECT_FALSE(store.HasKey("key0"));
    ASSERT_TRUE(Exists(path + ".corrupt"));
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(bytes == ReadBytes(path + ".corrupt")) << "the moved file's bytes changed";

    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
  }
  log.Clear();
  SqliteKeyValueStore reopened(path);
  EXPECT_EQ(1, reopened.GetInt("fresh"));
  // The replacement must be a proper store: opening it again may not report an error.
  EXPECT_EQ(0u, log.Count(LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptFileTest, testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return info.param.name; });

TEST(CorruptFileNames, EarlierCopiesAreNotOverwritten) {
  TempDir dir;
  const std::string path = dir.File("store.db");
  WriteBytes(path, "first bad file");
  { SqliteKeyValueStore store(path); }
  // Clears whatever the first open left at the path before the second bad file is put there.
  std::filesystem::remove(path);
  WriteBytes(path, "second bad file");
  { SqliteKeyValueStore store(path); }
  EXPECT_EQ("first bad file", ReadBytes(path + ".corrupt"));
  EXPECT_EQ("second bad file", ReadBytes(path + ".corrupt.2"));
}

TEST(CorruptFileNames, TheCompanionFilesMoveWithTheFileUntouched) {
  std::string withHeader;
  {
    TempDir source;
    MakeStore(source.File("store.db"));
    // Two kinds of bad main file are needed: this one has a real header followed by junk pages,
    // while the other is shorter than a header.
    withHeader = ReadBytes(source.File("store.db")).substr(0, 100) + std::string(8000, '\x5a');
  }
  const std::pair<const char*, std::string> mains[] = {{"short", "bad main file"},
                                                       {"bad pages", withHeader}};
  for (const auto& [name, main] : mains) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.File("store.db");
    WriteBytes(path, main);
    WriteBytes(path + "-wal", "its log");
    {
      SqliteKeyValueStore store(path);
      store.SetInt("fresh", 1);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(main == ReadBytes(path + ".corrupt"));
    // The suffix goes after ".corrupt", so the moved log still carries its moved database's name
    // plus "-wal", the name by which SQLite pairs them.
    EXPECT_EQ("its log", ReadBytes(path + ".corrupt-wal"));
    EXPECT_EQ(1, SqliteKeyValueStore(path).GetInt("fresh"));
  }
}

TEST(CorruptFileNames, AFolderInTheWayIsAnOpenErrorNotCorruption) {
  TempDir dir;
  const std::string path = dir.File("store.db");
  // A folder in the file's place makes the open itself fail, so there is no content to judge and
  // nothing to move.
  std::filesystem::create_directories(path);
  LogCapture log;
  SqliteKeyValueStore store(path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Store] Cannot open"));
  EXPECT_FALSE(Exists(path + ".corrupt"));
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  // The failed save must not cost the value, which stays readable from memory.
  EXPECT_EQ(1, store.GetInt("a"));
}

}  // namespace
