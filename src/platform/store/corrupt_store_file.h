#pragma once
#include <optional>
#include <string>

namespace engine {

// Why the file at path cannot be a database (too short, or not starting with the SQLite
// header), or none when it is absent, empty or looks like one. Checked before SQLite opens the
// file, which would drop a write-ahead log it finds beside a file of less than one page.
std::optional<std::string> NotADatabaseReason(const std::string& path);

// Moves an unreadable database file out of the way, with its "-wal", "-shm" and "-journal"
// companions, to path + ".corrupt" (".corrupt.2", ... when that name is taken), so that a fresh
// store can start at path and the bad bytes are kept. The new name, or none when it could not
// be moved (then nothing may be created at path).
std::optional<std::string> MoveCorruptStoreAside(const std::string& path);

}  // namespace engine
