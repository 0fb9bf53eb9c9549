#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A fresh, uniquely named folder for one test, removed with everything in it when it goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "velmo");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
