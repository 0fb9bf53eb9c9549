/*
 * Keeps typed values in a SQLite file beneath an in-memory cache. The constructor reads the rows
 * through Open and hands them to LoadValues; Save sends pending changes back through WritePending.
 * Open wraps TryOpen, moving an unreadable file aside before a second attempt. db_ is null
 * whenever no connection is held, and the next Save with pending changes then opens one. fileRead_
 * decides whether that reopening must first look at what the file holds, and rowsToKeepAside_
 * carries row ids from a load to whichever transaction manages to move them.
 */
#include "platform/store/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/store/corrupt_store_file.h"
#include "platform/store/sqlite_statement.h"

namespace engine {
namespace {

// Only this process writes the file; a short wait covers a moment's lock by an outside tool (a
// backup, a database shell) without stalling the frame for long.
constexpr int kBusyTimeoutMs = 200;

// An extended code keeps its primary code in the low byte: SQLITE_CORRUPT_INDEX, 779, masks to 11,
// SQLITE_CORRUPT. Other failures, such as a locked file, do not count, so they never get the file
// moved aside.
bool IsUnreadable(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The value of a row of (rowid, key, type, value).
std::optional<StoreValue> DecodeValue(const std::string& type, const SqliteStatement& row) {
  const int columnType = row.ColumnType(3);
  if (type == "string" && columnType == SQLITE_TEXT) return StoreValue(row.ColumnText(3));
  if (columnType != SQLITE_INTEGER) return std::nullopt;
  const int64_t number = row.ColumnInt64(3);
  // The range is checked before the cast, so 3000000000 stored as "int" is rejected instead of
  // wrapping to a negative number.
  if (type == "int" && number >= INT_MIN && number <= INT_MAX) {
    return StoreValue(static_cast<int>(number));
  }
  // The integer is a bit pattern, not a quantity: 1065353216 (0x3F800000) comes back as 1.0f.
  // Anything outside 32 unsigned bits cannot be one.
  if (type == "float" && number >= 0 && number <= UINT32_MAX) {
    return StoreValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
  }
  return std::nullopt;
}

// Fills parameters 2 and 3 only; the caller binds the key as parameter 1.
int BindValue(SqliteStatement& statement, const StoreValue& value) {
  int result = statement.BindText(2, StoreValueTypeName(value));
  if (result != SQLITE_OK) return result;
  if (const auto* text = std::get_if<std::string>(&value)) return statement.BindText(3, *text);
  if (const auto* number = std::get_if<int>(&value)) return statement.BindInt64(3, *number);
  // Going through uint32_t keeps the stored integer non-negative, as DecodeValue requires: -0.0f
  // is stored as 2147483648.
  return statement.BindInt64(3, std::bit_cast<uint32_t>(std::get<float>(value)));
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : path_(std::move(path)) {
  std::map<std::string, StoreValue> loaded;
  // When this fails, fileRead_ stays false, which makes Save read the file before it writes
  // anything.
  if (Open(&loaded)) {
    LoadValues(std::move(loaded));
    fileRead_ = true;
    return;
  }
  Log::Error(Str("[Store] The saved game in ", path_,
                 " could not be loaded: playing on defaults, and nothing is saved over it until "
                 "what it holds has been read"));
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenInDataDir() {
  // A missing folder is logged there; the store then opens the file at its first save.
  AppPaths::EnsureDataDir();
  return std::make_unique<SqliteKeyValueStore>(AppPaths::DataDir() + "/store.db");
}

bool SqliteKeyValueStore::Save() {
  // With nothing pending this succeeds without touching the file, even in a run that has become
  // read-only.
  if (!HasPending()) return true;
  if (readOnlyForRun_) return false;
  if (db_ && FileMoved()) {
    Log::Warning(Str("[Store] ", path_, " was moved or deleted; writing every value again"));
    Close();
    rowsToKeepAside_.clear();  // they were rows of the file that went
  }
  if (!db_) {
    std::map<std::string, StoreValue> held;
    // Once memory is known to match the file there is nothing to read back; before that, held
    // collects what the file contains.
    if (!Open(fileRead_ ? nullptr : &held)) {
      Log::Error(Str("[Store] Save failed: ", path_, " cannot be opened; keeping ", PendingCount(),
                     " unsaved changes"));
      return false;
    }
    // An empty map means a new file, one just moved aside, or one without a readable value, so no
    // readable value can be overwritten.
    if (!fileRead_ && !held.empty()) {
      Log::Error(Str("[Store] ", path_, " holds ", held.size(),
                     " saved values that could not be read at launch; this run's changes stay in "
                     "memory only, so that they cannot overwrite them"));
      readOnlyForRun_ = true;
      Close();
      return false;
    }
    fileRead_ = true;
    // The file just opened may be new or older than memory. If it was deleted while memory held 50
    // values and one had changed, writing only that one would lose 49.
    RequeueAllValues();
  }
  std::string error;
  if (!WritePending(error)) {
    Log::Error(
        Str("[Store] Save failed: ", error, "; keeping ", PendingCount(), " unsaved changes"));
    // The connection may be what went wrong (a read-only or replaced file): start afresh.
    Close();
    return false;
  }
  // Reached only after COMMIT, so every failure above leaves the changes pending for another try.
  MarkSaved();
  return true;
}

bool SqliteKeyValueStore::Open(std::map<std::string, StoreValue>* loaded) {
  std::string error;
  OpenResult result = TryOpen(loaded, error);
  if (result == OpenResult::Unreadable) {
    // Closing would fold a write-ahead log into the bad file; both are kept as they are.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The connection goes before the rename: an open handle can block renaming on Windows, and
    // elsewhere would keep pointing at the moved file.
    Close();
    std::optional<std::string> aside = MoveCorruptStoreAside(path_);
    if (!aside) {
      Log::Error(Str("[Store] ", path_, " is unreadable (", error,
                     ") and could not be moved aside; values stay in memory only"));
      return false;
    }
    Log::Error(Str("[Store] ", path_, " is unreadable (", error, "); moved it to ", *aside,
                   " and starting empty"));
    // The first attempt may have read some rows before it met the damage; they are dropped so that
    // memory matches the new, empty file.
    if (loaded) loaded->clear();
    result = TryOpen(loaded, error);
  }
  // A second Unreadable also ends here, so one call moves at most one file aside.
  if (result != OpenResult::Opened) {
    Log::Error(Str("[Store] Cannot open ", path_, ": ", error));
    // SQLite can leave a handle behind even when opening fails. Releasing it and nulling db_ lets
    // the next Save try again.
    Close();
    return false;
  }
  return true;
}

// Expects db_ to be null, since opening overwrites it. A result other than Opened may leave a
// connection in db_, which Open then closes.
SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(
    std::map<std::string, StoreValue>* loaded, std::string& error) {
  if (std::optional<std::string> reason = NotADatabaseReason(path_)) {
    error = *reason;
    return OpenResult::Unreadable;
  }
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    // Without a handle there is no connection to ask, so the text comes from the result code
    // alone.
    error = db_ ? SqliteErrorText(db_) : sqlite3_errstr(opened);
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  auto fail = [&](int result) {
    error = SqliteErrorText(db_);
    return IsUnreadable(result) ? OpenResult::Unreadable : OpenResult::Failed;
  };

  // Everything is checked before anything is written, so that a file that turns out not to be
  // ours is moved aside with its bytes untouched.
  int result;
  {
    // The full check: the quick one misses an index that no longer matches its table.
    SqliteStatement check(db_, "PRAGMA integrity_check");
    result = check.PrepareResult() == SQLITE_OK ? check.Step() : check.PrepareResult();
    if (result != SQLITE_ROW) return fail(result);
    // A sound database yields the single row "ok"; otherwise the first problem listed becomes the
    // error text.
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
      error = Str("integrity check: ", verdict);
      return OpenResult::Unreadable;
    }
  }
  bool tableExists = false;
  {
    SqliteStatement table(db_,
                          "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
    result = table.PrepareResult() == SQLITE_OK ? table.Step() : table.PrepareResult();
    // SQLITE_DONE is no error here: it means the database has no such table yet.
    if (result != SQLITE_ROW && result != SQLITE_DONE) return fail(result);
    tableExists = result == SQLITE_ROW;
  }
  if (tableExists) {
    // Preparing is enough to resolve the three column names, so this statement is never stepped.
    SqliteStatement shape(db_, "SELECT key, type, value FROM entries LIMIT 0");
    if (shape.PrepareResult() != SQLITE_OK) {
      // A table of another shape under our name: not ours to write into.
      error = SqliteErrorText(db_);
      // A missing column shows up as SQLITE_ERROR. Other codes go through fail, so that a passing
      // lock does not condemn the file.
      return (shape.PrepareResult() & 0xff) == SQLITE_ERROR ? OpenResult::Unreadable
                                                            : fail(shape.PrepareResult());
    }
  }

  // WAL keeps the old or the new values when the process dies mid-save. Both settings are best
  // effort: a read-only file keeps its journal mode and still gets read.
  SqliteRun(db_, "PRAGMA journal_mode=WAL");
  SqliteRun(db_, "PRAGMA synchronous=FULL");
  if (!tableExists) {
    // The value column has no declared type, so SQLite keeps text and integers as they were bound,
    // without converting them.
    result = SqliteRun(db_,
                       "CREATE TABLE entries "
                       "(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    if (result != SQLITE_OK) return fail(result);
  }

  // A reopening without a map leaves rowsToKeepAside_ alone, so rows still queued from the earlier
  // load reach WritePending.
  if (!loaded) return OpenResult::Opened;
  rowsToKeepAside_.clear();
  {
    SqliteStatement rows(db_, "SELECT rowid, key, type, value FROM entries");
    if (rows.PrepareResult() != SQLITE_OK) return fail(rows.PrepareResult());
    while ((result = rows.Step()) == SQLITE_ROW) {
      const int64_t rowid = rows.ColumnInt64(0);
      if (rows.ColumnType(1) != SQLITE_TEXT) {
        Log::Warning("[Store] A stored entry whose key is not text is kept aside");
        // Queued by row id, because a key that is not text could not be looked up as one.
        rowsToKeepAside_.emplace_back(rowid, "key is not text");
        continue;
      }
      std::string key = rows.ColumnText(1);
      const std::string type = rows.ColumnText(2);
      std::optional<StoreValue> value = DecodeValue(type, rows);
      if (!value) {
        Log::Warning(Str("[Store] The stored value of \"", key, "\" is not a valid ", type,
                         "; kept aside in entries_kept_aside"));
        rowsToKeepAside_.emplace_back(rowid, Str("not a valid ", type));
        continue;
      }
      (*loaded)[std::move(key)] = std::move(*value);
    }
    // A read error partway through the table also ends the loop, and must not pass for a complete
    // load.
    if (result != SQLITE_DONE) return fail(result);
  }
  if (rowsToKeepAside_.empty()) return OpenResult::Opened;
  // At once, not with some later save: a failure here is retried by every save until it works.
  std::string asideError;
  if (SqliteRun(db_, "BEGIN IMMEDIATE") != SQLITE_OK || !MoveRowsAside(asideError) ||
      SqliteRun(db_, "COMMIT") != SQLITE_OK) {
    if (asideError.empty()) asideError = SqliteErrorText(db_);
    // Autocommit is off only while a transaction is open. If BEGIN failed, or SQLite already
    // rolled back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) SqliteRun(db_, "ROLLBACK");
    Log::Error(Str("[Store] Cannot keep the unreadable values aside yet: ", asideError));
  } else {
    rowsToKeepAside_.clear();
  }
  // Failing to move rows does not fail the opening: the readable values are loaded, and the queue
  // stays for WritePending.
  return OpenResult::Opened;
}

bool SqliteKeyValueStore::MoveRowsAside(std::string& error) {
  if (rowsToKeepAside_.empty()) return true;
  if (SqliteRun(db_,
                "CREATE TABLE IF NOT EXISTS entries_kept_aside (key, type, value, reason TEXT)") !=
      SQLITE_OK) {
    error = SqliteErrorText(db_);
    return false;
  }
  // Prepared after the CREATE above, since an INSERT cannot be prepared before its table exists.
  SqliteStatement copy(db_,
                       "INSERT INTO entries_kept_aside (key, type, value, reason) "
                       "SELECT key, type, value, ?2 FROM entries WHERE rowid = ?1");
  SqliteStatement erase(db_, "DELETE FROM entries WHERE rowid = ?1");
  if (copy.PrepareResult() != SQLITE_OK || erase.PrepareResult() != SQLITE_OK) {
    error = SqliteErrorText(db_);
    return false;
  }
  for (const auto& [rowid, reason] : rowsToKeepAside_) {
    // A statement that has been stepped must be reset before it can be bound again. A row id that
    // is no longer there copies and deletes nothing, yet still counts as done.
    copy.Reset();
    erase.Reset();
    if (copy.BindInt64(1, rowid) != SQLITE_OK || copy.BindText(2, reason) != SQLITE_OK ||
        copy.Step() != SQLITE_DONE || erase.BindInt64(1, rowid) != SQLITE_OK ||
        erase.Step() != SQLITE_DONE) {
      error = SqliteErrorText(db_);
      return false;
    }
  }
  return true;
}

bool SqliteKeyValueStore::WritePending(std::string& error) {
  auto fail = [&] {
    // The text is taken before ROLLBACK, which would replace the connection's last error.
    error = SqliteErrorText(db_);
    if (!sqlite3_get_autocommit(db_)) SqliteRun(db_, "ROLLBACK");
    return false;
  };
  if (SqliteRun(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return fail();
  std::string asideError;
  // Rows to keep go first: the DELETE below, or an upsert of the same key, would destroy the old
  // value before it was copied.
  if (!MoveRowsAside(asideError)) return fail();
  // Clearing comes before the changes, so that values set after the clear survive it.
  if (PendingClear() && SqliteRun(db_, "DELETE FROM entries") != SQLITE_OK) return fail();

  SqliteStatement upsert(db_,
                         "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)");
  SqliteStatement erase(db_, "DELETE FROM entries WHERE key = ?1");
  if (upsert.PrepareResult() != SQLITE_OK || erase.PrepareResult() != SQLITE_OK) return fail();
  for (const auto& [key, change] : PendingChanges()) {
    // A change without a value is a deletion. Deleting a key the table lacks affects no row and
    // still ends in SQLITE_DONE.
    SqliteStatement& statement = change ? upsert : erase;
    statement.Reset();
    if (statement.BindText(1, key) != SQLITE_OK) return fail();
    if (change && BindValue(statement, *change) != SQLITE_OK) return fail();
    if (statement.Step() != SQLITE_DONE) return fail();
  }
  if (SqliteRun(db_, "COMMIT") != SQLITE_OK) return fail();
  // Only now, because a rollback puts the rows back into entries and they must then still be
  // queued.
  rowsToKeepAside_.clear();
  return true;
}

// A failed query counts as not moved, so Save carries on with the connection it has.
bool SqliteKeyValueStore::FileMoved() const {
  int moved = 0;
  return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

// Nulling db_ makes repeated calls harmless and is what tells Save to reopen.
void SqliteKeyValueStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace engine
