#pragma once
#include <optional>
#include <string>

// The last downloaded age-gate settings, kept as received for starts without a connection, in
// the application data folder + "/AgeConfig/AgeConfig.txt", readable by the user only.
class AgeConfigCache {
 public:
  static constexpr const char* configPath = "/AgeConfig/";
  static constexpr const char* fileName = "AgeConfig";

  static std::string FilePath();
  // The stored text; empty when there is none. None, with the reason, when it cannot be read or
  // is far larger than any settings document.
  static std::optional<std::string> Read(std::string* error = nullptr);
  // Replaces the file as a whole (a temporary file renamed over it), so a failed write leaves the
  // last good copy; false with the reason when it cannot be written.
  static bool Write(const std::string& text, std::string* error = nullptr);
};
