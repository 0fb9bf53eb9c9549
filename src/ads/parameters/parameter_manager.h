#pragma once
#include <map>
#include <memory>
#include <string>

#include "ads/parameters/parameter_config.h"

// The build's project parameters (ad ids, the age-gate address, the content rating, the rating
// prompt's settings), read once from the resource texts of the platform that
// "project-plugin-params-current" names.
class ParameterManager {
 public:
  static constexpr const char* ResourceConfigPath = "project-plugin-params-config-";
  static constexpr const char* ResourceCurrentPlatformPath = "project-plugin-params-current";

  // Made, and the parameters loaded, on the first call; never reloaded.
  static ParameterManager& Instance();

  // Loads the parameters from the resources now.
  ParameterManager();

  // Logs "No key configured: KEY" and throws MissingParameterError when the key is absent.
  const std::string& Get(const std::string& key) const;
  bool Has(const std::string& key) const { return currentConfig_.Has(key); }
  // "YES" or "true", exactly; anything else is false.
  bool GetBool(const std::string& key) const;
  // A decimal integer; other text logs a warning and gives 0.
  int GetInt(const std::string& key) const;
  std::map<std::string, std::string> GetAll(const ParameterConfig::KeyTest& test) const {
    return currentConfig_.GetAll(test);
  }

  const std::string& PlatformName() const { return platformName_; }

  // Letters, digits, "-" and "_" only, so the name cannot step out of the resource name.
  static bool IsSafePlatformName(const std::string& name);

 private:
  std::string platformName_;
  ParameterConfig currentConfig_;
};
