#pragma once
#include <string>

#include "support/temp_dir.h"

namespace store_test {

using TempDir = testing_support::TempDir;

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Runs constant SQL on the file through a connection of its own, failing the test on error.
void RunSql(const std::string& path, const std::string& sql);

}  // namespace store_test
