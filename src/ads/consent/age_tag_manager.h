#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ads/consent/age_tag_config.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

// The age gate: fetches its settings at every start from the address in the ads parameters,
// keeps the last download for offline starts and falls back to built-in defaults; holds the
// player's stored age ("UserAge"). The settings in force and the stored age are the process's.
class AgeTagManager : public engine::Behaviour {
 public:
  // A downloaded document was handled: true when settings are in force after it.
  engine::Event<bool> ConfigurationFinished;
  engine::Event<> NoInternetConnection;

  // Rating letter → age, case-sensitive: "E" 0, "E10+" 10, "T" 13, "M17+" 17, "AO" 18.
  static const std::map<std::string, int>& esrbToAge();

  // The settings in force; none until one of the start's paths set them.
  static const AgeTagConfig* currentConfig();
  static bool isConfigSet();

  // Downloads the settings when `isConnected` says so, else takes the cache or the defaults.
  void DownloadAndSetConfig(std::function<bool()> isConnected);
  const AgeTagConfig* GetCurrentConfig() const { return currentConfig(); }
  const AgeTagConfig& DefaultConfig() const { return defaultConfig_; }

  // The stored "UserAge"; -1 when no age was given.
  int GetAgeFromPrefs() const { return GetAge(); }
  static int GetAge();
  // Stores the age and saves the store at once.
  static void SetAge(int age);

  static const char* GetTag() { return "[AgeTagManager] "; }

  // Taken after a download, for information.
  int age = -1;
  std::optional<bool> tagForChildDirectedTreatment;
  std::optional<bool> tagForUnderAgeOfConsent;

  // Back to a fresh process: no settings in force (tests).
  static void Reset();

 private:
  enum class Fallback { Cache, Defaults };

  engine::Routine Download();
  void ParseData(const std::string& text);
  Fallback LoadLastOrDefault();
  static std::string Describe(Fallback fallback);

  std::function<bool()> isConnected_;
  AgeTagConfig defaultConfig_ = AgeTagConfig::BuiltInDefaults();
};
