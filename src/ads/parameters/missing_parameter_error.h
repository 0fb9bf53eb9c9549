#pragma once
#include <stdexcept>
#include <string>

// Asked for a project parameter that the build does not configure.
class MissingParameterError : public std::out_of_range {
 public:
  explicit MissingParameterError(const std::string& key)
      : std::out_of_range("No key configured: " + key), key_(key) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};
