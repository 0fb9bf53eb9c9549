/*
 * Gives the store tests raw access to a database file: whole contents as bytes, or SQL through a
 * separate connection that is closed again before RunSql returns.
 */
#include "store_test_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace store_test {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
  char* message = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(SQLITE_OK, result) << (message ? message : "") << " in " << sql;
  // The error text is allocated by SQLite and must go back through sqlite3_free, which accepts
  // null.
  sqlite3_free(message);
  sqlite3_close(db);
}

}  // namespace store_test
