/*
 * Loads the parameters in two steps, first the resource that names the platform, then the config
 * whose path ends in that name, and serves typed lookups from the result. A load failure is logged
 * and leaves the config empty, so construction still completes and a later Get throws for any key.
 */
#include "ads/parameters/parameter_manager.h"

#include <charconv>

#include "ads/parameters/log_safe_text.h"
#include "ads/parameters/missing_parameter_error.h"
#include "platform/base/log.h"
#include "platform/resources/resources.h"

using engine::Log;
using engine::Resources;
using engine::Str;
using engine::TextAsset;

ParameterManager& ParameterManager::Instance() {
  static ParameterManager manager;
  return manager;
}

ParameterManager::ParameterManager() {
  if (auto platform = Resources::TryLoad<TextAsset>(ResourceCurrentPlatformPath)) {
    platformName_ = platform->Text();
  } else {
    Log::Error(Str("No platform config at path: ", ResourceCurrentPlatformPath));
  }
  // The check comes before the name is joined into a path. An empty name passes it, and the path
  // is then the bare prefix.
  if (!IsSafePlatformName(platformName_)) {
    Log::Error(Str("Platform name at ", ResourceCurrentPlatformPath, " is \"",
                   WithoutControlCharacters(platformName_),
                   "\", which holds characters other than letters, digits, - and _; no parameters"));
    return;
  }
  const std::string path = ResourceConfigPath + platformName_;
  auto config = Resources::TryLoad<TextAsset>(path);
  if (!config) {
    Log::Error(Str("No config at path: ", path));
    return;
  }
  std::string error;
  if (auto parsed = ParameterConfig::FromJson(config->Text(), &error)) {
    currentConfig_ = std::move(*parsed);
  } else {
    Log::Error(Str("Config at path: ", path, " is unreadable (", error, "); no parameters"));
  }
}

const std::string& ParameterManager::Get(const std::string& key) const {
  // Logged first, because the lookup below leaves by exception when the key is absent.
  if (!currentConfig_.Has(key)) Log::Error(Str("No key configured: ", key));
  return currentConfig_.Get(key);
}

bool ParameterManager::GetBool(const std::string& key) const {
  const std::string& value = Get(key);
  return value == "YES" || value == "true";
}

// An absent key still throws, as in Get; only text that is present but not a number gives 0.
int ParameterManager::GetInt(const std::string& key) const {
  const std::string& value = Get(key);
  int result = 0;
  const char* end = value.data() + value.size();
  auto [stop, error] = std::from_chars(value.data(), end, result);
  // The whole text must be used up: "12" gives 12, while "12px" stops early, and "+5" or " 5" do
  // not match at all. A number too large for int is refused as well.
  if (error != std::errc() || stop != end || value.empty()) {
    Log::Warning(Str("Value at ", platformName_, ": ", key, " is not an int!"));
    return 0;
  }
  return result;
}

// Compares against explicit ranges, so the locale has no say. Spaces and line breaks are refused
// too, so the resource text must hold the bare name.
bool ParameterManager::IsSafePlatformName(const std::string& name) {
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}
