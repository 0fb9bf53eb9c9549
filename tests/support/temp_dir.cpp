/*
 * Makes a unique folder on construction and deletes it recursively on destruction.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code error;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(path_, error);
}

}  // namespace testing_support
