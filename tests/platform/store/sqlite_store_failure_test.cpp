// Saves that fail keep their writes, and a later save delivers them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/sqlite_key_value_store.h"
#include "store_test_files.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::LogLevel;
using engine::SqliteKeyValueStore;
using store_test::TempDir;
using testing_support::LogCapture;

class FailedSaveTest : public testing_support::EngineTest {
 protected:
  // One value saved before the trouble and one written during it.
  void SaveFirstAndWriteSecond(SqliteKeyValueStore& store) {
    store.SetInt("saved before", 1);
    ASSERT_TRUE(store.Save());
    store.SetString("written during", "kept");
  }

  void ExpectSaveFailsAndKeepsWrites(SqliteKeyValueStore& store) {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Store] Save failed"));
    EXPECT_GT(store.PendingCount(), 0u);
    EXPECT_EQ("kept", store.GetString("written during"));
  }

  void ExpectBothOnDiskAfterSave(SqliteKeyValueStore& store, const std::string& path) {
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(0u, store.PendingCount());
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(1, reopened.GetInt("saved before"));
    EXPECT_EQ("kept", reopened.GetString("written during"));
  }

  TempDir dir;
  std::string folder = dir.File("data");
  std::string path = folder + "/store.db";
  void SetUp() override { std::filesystem::create_directories(folder); }
};

TEST_F(FailedSaveTest, LockedByAnotherConnection) {
  SqliteKeyValueStore store(path);
  SaveFirstAndWriteSecond(store);

  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
  ExpectSaveFailsAndKeepsWrites(store);
  ExpectSaveFailsAndKeepsWrites(store);  // the retry opens the file again and still waits
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr));
  sqlite3_close(other);

  ExpectBothOnDiskAfterSave(store, path);
}

TEST_F(FailedSaveTest, FolderRemovedAndMadeAgain) {
  SqliteKeyValueStore store(path);
  SaveFirstAndWriteSecond(store);

  std::filesystem::remove_all(folder);
  ExpectSaveFailsAndKeepsWrites(store);
  std::filesystem::create_directories(folder);
  // The new file gets everything, not only what was pending, so no value is lost.
  ExpectBothOnDiskAfterSave(store, path);
}

TEST_F(FailedSaveTest, FileDeletedWhileOpen) {
  SqliteKeyValueStore store(path);
  SaveFirstAndWriteSecond(store);
  std::filesystem::remove(path);
  LogCapture log;
  // The folder is still there, so this save can recreate the file at once.
  ExpectBothOnDiskAfterSave(store, path);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was moved or deleted"));
}

TEST_F(FailedSaveTest, DiskFull) {
  SqliteKeyValueStore store(path);
  SaveFirstAndWriteSecond(store);
  for (int i = 0; i < 100; ++i) store.SetString("big" + std::to_string(i), std::string(4096, 'b'));

  // A file size limit makes every write past 64 KiB fail, as a full disk would.
  rlimit previous{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &previous));
  sighandler_t previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  ExpectSaveFailsAndKeepsWrites(store);
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);

  ExpectBothOnDiskAfterSave(store, path);
  EXPECT_EQ(std::string(4096, 'b'), SqliteKeyValueStore(path).GetString("big99"));
}

TEST_F(FailedSaveTest, ReadOnlyFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  {
    SqliteKeyValueStore store(path);
    store.SetInt("saved before", 1);
    ASSERT_TRUE(store.Save());
  }
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  SqliteKeyValueStore store(path);
  EXPECT_EQ(1, store.GetInt("saved before"));
  store.SetString("written during", "kept");
  ExpectSaveFailsAndKeepsWrites(store);
  // SQLite made the log files beside it read-only as well; the fix covers them all.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path + suffix;
    if (std::filesystem::exists(file)) {
      ASSERT_EQ(0, chmod(file.c_str(), 0644)) << file;
    }
  }
  ExpectBothOnDiskAfterSave(store, path);
}

// A store that could not be read at launch plays on defaults; when the file later opens and holds
// the player's records, nothing of this run may be written over them.
TEST_F(FailedSaveTest, LockedAtLaunchNeverOverwritesTheRecords) {
  {
    SqliteKeyValueStore store(path);
    store.SetString("Player", "1.500.3.2.10.0");
    store.SetInt("GameSession", 40);
    ASSERT_TRUE(store.Save());
  }
  // In WAL mode only a connection in exclusive locking mode keeps readers out.
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &other));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT",
                                    nullptr, nullptr, nullptr));
  LogCapture log;
  SqliteKeyValueStore store(path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be loaded: playing on defaults"));
  EXPECT_FALSE(store.HasKey("Player"));
  sqlite3_close(other);

  // The game saves its defaults once the lock has gone.
  store.SetString("Player", "1.0.10.0.0.0");
  store.SetInt("GameSession", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read at launch"));
  EXPECT_FALSE(store.Save());  // and stays so for the run
  EXPECT_EQ("1.0.10.0.0.0", store.GetString("Player"));

  SqliteKeyValueStore nextLaunch(path);
  EXPECT_EQ("1.500.3.2.10.0", nextLaunch.GetString("Player"));
  EXPECT_EQ(40, nextLaunch.GetInt("GameSession"));
}

TEST_F(FailedSaveTest, FolderMissingAtOpen) {
  std::filesystem::remove_all(folder);
  LogCapture log;
  SqliteKeyValueStore store(path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Store] Cannot open " + path));
  store.SetInt("saved before", 1);
  store.SetString("written during", "kept");
  ExpectSaveFailsAndKeepsWrites(store);
  std::filesystem::create_directories(folder);
  ExpectBothOnDiskAfterSave(store, path);
}

}  // namespace
