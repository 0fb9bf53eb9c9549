/*
 * Wraps SQLite's prepare, bind, step and finalize calls, handing result codes back to the caller.
 * A statement is prepared on construction, bound by indexes counted from 1, stepped, and read by
 * columns counted from 0 while it stands on a row. SqliteRun takes SQL without parameters through
 * that whole cycle.
 */
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

#include "platform/base/log.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
    : prepareResult_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}

// A failed prepare leaves the pointer null, which sqlite3_finalize accepts.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

int SqliteStatement::BindText(int index, std::string_view text) {
  // The length is passed, so keys and values may hold any bytes, NUL included.
  return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, int64_t value) {
  return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, because fetching may convert the value and change its
  // length. SQL NULL gives an empty string.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(statement_, column);
}

int SqliteRun(sqlite3* db, const char* sql) {
  SqliteStatement statement(db, sql);
  if (statement.PrepareResult() != SQLITE_OK) return statement.PrepareResult();
  int result;
  while ((result = statement.Step()) == SQLITE_ROW) {
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string SqliteErrorText(sqlite3* db) {
  return Str(sqlite3_errmsg(db), " (code ", sqlite3_extended_errcode(db), ")");
}

}  // namespace engine
