/*
 * Chooses the age-gate settings for this process and keeps them in static storage that all
 * instances share. With a connection, a coroutine downloads the document and ParseData puts it in
 * force, caches it and works out the tags; without one, or when the download fails,
 * LoadLastOrDefault takes the cached text or else the built-in settings. The player's age lives
 * separately in the key-value store. Settings from any source must be in force before
 * currentConfig gives more than null.
 */
#include "ads/consent/age_tag_manager.h"

#include <cctype>
#include <chrono>

#include "ads/consent/age_config_cache.h"
#include "ads/consent/age_tag_flags.h"
#include "ads/parameters/ad_document_limits.h"
#include "ads/parameters/ad_parameters.h"
#include "ads/parameters/log_safe_text.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/net/web_requests.h"
#include "platform/store/key_value_store.h"

using engine::Log;

namespace {

constexpr const char* kAgeKey = "UserAge";

// A function-local static is built on first use, so it is ready even when other static objects
// call in during start-up.
std::optional<AgeTagConfig>& InForce() {
  static std::optional<AgeTagConfig> config;
  return config;
}
bool configSet = false;

// The settings in force are the process's; every test starts as a new launch does.
const engine::GlobalState::SignUp reset([] { AgeTagManager::Reset(); });

// Parsing lower-cases the rating, while the keys of esrbToAge are upper case: "e10+" has to become
// "E10+" to be found there.
void UpperCaseRating(std::optional<AgeTagConfig>& config) {
  if (!config || !config->ESRB) return;
  for (char& c : *config->ESRB) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int CurrentYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

// A preset date the birth-date window could not show is replaced by ours.
void KeepDefaultDatePlausible(AgeTagConfig& config) {
  // An empty date is left empty, which gives the birth-date window no preset.
  if (config.DefaultDate.empty() || IsPlausibleBirthDate(config.DefaultDate, CurrentYear())) return;
  Log::Warning(std::string(AgeTagManager::GetTag()) + "Default date \"" +
               WithoutControlCharacters(config.DefaultDate) + "\" is not a plausible date; using " +
               AgeTagConfig::kBuiltInDefaultDate);
  config.DefaultDate = AgeTagConfig::kBuiltInDefaultDate;
}

}  // namespace

const std::map<std::string, int>& AgeTagManager::esrbToAge() {
  static const std::map<std::string, int> ages = {
      {"E", 0}, {"E10+", 10}, {"T", 13}, {"M17+", 17}, {"AO", 18}};
  return ages;
}

// The pointer leads into the shared settings, so a caller that holds it sees later replacements
// and must not use it after Reset.
const AgeTagConfig* AgeTagManager::currentConfig() { return InForce() ? &*InForce() : nullptr; }
bool AgeTagManager::isConfigSet() { return configSet; }

void AgeTagManager::Reset() {
  InForce().reset();
  configSet = false;
}

int AgeTagManager::GetAge() { return engine::Store::Get().GetInt(kAgeKey, -1); }

void AgeTagManager::SetAge(int age) {
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetInt(kAgeKey, age);
  if (!store.Save()) Log::Error(std::string(GetTag()) + "The stored age could not be saved");
}

void AgeTagManager::DownloadAndSetConfig(std::function<bool()> isConnected) {
  isConnected_ = std::move(isConnected);
  // An empty function counts as no connection.
  if (isConnected_ && isConnected_()) {
    StartRoutine("Download", Download());
    return;
  }
  Fire(NoInternetConnection);
  const Fallback fallback = LoadLastOrDefault();
  Log::Info(std::string(GetTag()) + "No internet connection; " + Describe(fallback));
}

engine::Routine AgeTagManager::Download() {
  // The limit is the one AgeConfigCache::Read applies to the cached copy.
  auto request = engine::WebRequests::Get(AdParameters::current.ageTagConfigUrl, kAdDocumentMaxBytes);
  co_await engine::WaitFor(request);
  // A failed download raises no ConfigurationFinished and leaves the age and tag fields as they
  // were; only ParseData touches those.
  if (request->HasError()) {
    const Fallback fallback = LoadLastOrDefault();
    Log::Error(std::string(GetTag()) + "Age settings download failed: " +
               WithoutControlCharacters(request->Error()) + "; " + Describe(fallback));
    co_return;
  }
  ParseData(request->Text());
}

void AgeTagManager::ParseData(const std::string& text) {
  std::string error;
  // When parsing fails, settings already in force from an earlier call stay, and the fallback
  // further down is skipped.
  if (std::optional<AgeTagConfig> parsed = ParseAgeTagConfig(text, &error)) {
    KeepDefaultDatePlausible(*parsed);
    InForce() = std::move(parsed);
    UpperCaseRating(InForce());
    // The text is cached as received, without the corrected date or rating, so reading it back has
    // to go through the parser and the date check again.
    if (!AgeConfigCache::Write(text, &error))
      Log::Error(std::string(GetTag()) + "Age settings could not be cached: " + error);
  }
  // Raised before the fallback below and before the age and tag fields are taken. A listener that
  // gets false finds currentConfig still null.
  Fire(ConfigurationFinished, InForce().has_value());
  if (!InForce()) {
    const Fallback fallback = LoadLastOrDefault();
    Log::Error(std::string(GetTag()) + "Age settings document is unreadable (" +
               WithoutControlCharacters(error) + "); " + Describe(fallback));
  }
  UpperCaseRating(InForce());

  age = GetAge();
  tagForChildDirectedTreatment = ChildDirectedTag(currentConfig(), age);
  tagForUnderAgeOfConsent = UnderAgeOfConsentTag(currentConfig(), age);
  // Settings exist on every path to this line, because the fallback always puts some in force.
  Log::Info(std::string(GetTag()) + InForce()->DebugText());
  configSet = true;
}

AgeTagManager::Fallback AgeTagManager::LoadLastOrDefault() {
  std::string error;
  // Three results are told apart: none means unreadable and is logged, an empty text means nothing
  // was cached and goes quietly to the defaults, and any other text is parsed.
  std::optional<std::string> cached = AgeConfigCache::Read(&error);
  if (!cached) {
    Log::Error(std::string(GetTag()) + "Cached age settings are unreadable (" + error +
               "); using the built-in defaults");
  } else if (!cached->empty()) {
    if (std::optional<AgeTagConfig> parsed = ParseAgeTagConfig(*cached, &error)) {
      KeepDefaultDatePlausible(*parsed);
      InForce() = std::move(parsed);
      configSet = true;
      return Fallback::Cache;
    }
    Log::Error(std::string(GetTag()) + "Cached age settings are unreadable (" +
               WithoutControlCharacters(error) + "); using the built-in defaults");
  }
  InForce() = defaultConfig_;
  configSet = true;
  return Fallback::Defaults;
}

std::string AgeTagManager::Describe(Fallback fallback) {
  return fallback == Fallback::Cache ? "using the cached settings" : "using the built-in defaults";
}
