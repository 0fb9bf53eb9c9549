#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, finalized when it goes. Values only ever reach SQL through Bind*.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when the statement was prepared; every other call needs that.
  int PrepareResult() const { return prepareResult_; }

  int BindText(int index, std::string_view text);
  int BindInt64(int index, int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for the next Bind*/Step round.
  void Reset();

  int ColumnType(int column) const;
  std::string ColumnText(int column) const;
  int64_t ColumnInt64(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareResult_;
};

// Runs a constant statement to its end; SQLITE_OK or the error code.
int SqliteRun(sqlite3* db, const char* sql);

// The connection's last error as "message (code N)".
std::string SqliteErrorText(sqlite3* db);

}  // namespace engine
