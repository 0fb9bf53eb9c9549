#pragma once
#include <map>
#include <memory>
#include <string>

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
  bool FileMoved() const;
  void Close();

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace engine
