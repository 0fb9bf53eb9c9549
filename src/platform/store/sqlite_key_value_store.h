#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/cached_key_value_store.h"

struct sqlite3;

namespace engine {

// The store on disk: one SQLite database holding the table
//   entries (key TEXT PRIMARY KEY, type TEXT, value)
// with type "string" (value TEXT), "int" (value INTEGER) or "float" (value INTEGER: the 32-bit
// pattern, so that every float, -0 and NaN included, comes back bit for bit).
//
// Everything is read at open and served from memory. Save() writes all pending changes in one
// transaction in WAL mode, so a process killed mid-save leaves the old or the new values. A
// failed save is logged and keeps the changes; the file is then reopened by the next save, which
// writes every value again so that the file ends up matching memory whatever happened to it.
// An unreadable file is moved aside (see MoveCorruptStoreAside) and the store starts empty.
// Stored values that cannot be read back (a wrong type, a blob, NULL, an integer out of range)
// are moved at once into the table entries_kept_aside (key, type, value, reason), as they were.
// A file that could not be read at open is never written before what it holds is known: when it
// opens later and turns out to hold values, the store stays read-only for the rest of the run, so
// that the defaults played on cannot overwrite the player's records.
class SqliteKeyValueStore : public CachedKeyValueStore {
 public:
  explicit SqliteKeyValueStore(std::string path);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  // The game's store: "store.db" in the application data folder.
  static std::unique_ptr<SqliteKeyValueStore> OpenInDataDir();

  bool Save() override;

  const std::string& Path() const { return path_; }

 private:
  enum class OpenResult { Opened, Unreadable, Failed };

  // Opens the file (reading its values into `loaded` when given), moving an unreadable one aside
  // and starting a fresh one. False (logged) when no usable connection could be made.
  bool Open(std::map<std::string, StoreValue>* loaded);
  OpenResult TryOpen(std::map<std::string, StoreValue>* loaded, std::string& error);
  bool WritePending(std::string& error);
  // Moves the rows of rowsToKeepAside_ from entries into entries_kept_aside, inside the caller's
  // transaction or on its own; false with the error.
  bool MoveRowsAside(std::string& error);
  bool FileMoved() const;
  void Close();

  std::string path_;
  sqlite3* db_ = nullptr;
  // Whether memory holds what the file held (read at open, or the file was new or moved aside).
  bool fileRead_ = false;
  // The file held values that this run never read: nothing is written to it any more.
  bool readOnlyForRun_ = false;
  // Unreadable rows still to be moved aside: their row id and why they were skipped.
  std::vector<std::pair<int64_t, std::string>> rowsToKeepAside_;
};

}  // namespace engine
