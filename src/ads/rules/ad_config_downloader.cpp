/*
 * Loads the ad rules in two stages: at once from the key-value store or the built-in resource,
 * then over the network in a routine that spans frames. A document takes effect through Adopt,
 * which replaces currentConfig as a whole and records its source. Init has to come before the
 * download, because the address can come from the document it loads. The countdown begins with
 * StartRemoteTimeout and is advanced only by the waiting download routine; once it has run out, a
 * document that still arrives is stored but not adopted. IsFinished() turns true on failure as
 * well as on success.
 */
#include "ads/rules/ad_config_downloader.h"

#include <utility>

#include "ads/rules/flag_text.h"
#include "ads/parameters/ads_logger.h"
#include "ads/parameters/log_safe_text.h"
#include "platform/base/log.h"
#include "platform/net/reachability.h"
#include "platform/net/web_requests.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/store/key_value_store.h"
#include "platform/time/game_time.h"

namespace Vexlo::Ads::Internal {
namespace {

void Log(const std::string& message) { AdsLogger::Log(AdConfigDownloader::GetTag(), message); }
void Warn(const std::string& message) { AdsLogger::LogWarning(AdConfigDownloader::GetTag(), message); }
void Error(const std::string& message) { AdsLogger::LogError(AdConfigDownloader::GetTag(), message); }

void LogWarnings(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) Warn(warning);
}

}  // namespace

const char* ConfigSourceName(AdConfigDownloader::ConfigSource source) {
  switch (source) {
    case AdConfigDownloader::ConfigSource::Unspecified: return "Unspecified";
    case AdConfigDownloader::ConfigSource::Local: return "Local";
    case AdConfigDownloader::ConfigSource::Saved: return "Saved";
    case AdConfigDownloader::ConfigSource::Remote: return "Remote";
  }
  return "Unspecified";
}

// Only builds the object. Until Init runs, currentConfig is a default document and IsConfigValid()
// is false.
AdConfigDownloader* AdConfigDownloader::Create(engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(TypeName);
  if (parent) object->transform().SetParent(&parent->transform(), false);
  return object->AddComponent<AdConfigDownloader>();
}

void AdConfigDownloader::Init(Options options) {
  options_ = std::move(options);
  // Loaded first because DownloadNewConfig reads remoteConfigUrl from the document in force.
  LoadSavedOrLocalConfig();
  if (!options_.waitForConfigUrl) StartRoutine("DownloadNewConfig", DownloadNewConfig());
}

void AdConfigDownloader::LoadSavedOrLocalConfig() {
  if (LoadSavedConfig()) return;
  Log("Loading local config");
  LoadLocalConfig();
}

bool AdConfigDownloader::LoadSavedConfig() {
  engine::KeyValueStore& store = engine::Store::Get();
  const std::string saved = store.GetString(savedConfigKey);
  if (saved.empty()) {
    Log("No saved config");
    return false;
  }
  std::string error;
  std::vector<std::string> warnings;
  std::optional<AdConfig> config = AdConfig::FromJson(saved, error, &warnings);
  LogWarnings(warnings);
  if (!config) {
    // Without an address in the default document a broken copy would never be replaced, so
    // the built-in rules take over and the text is kept aside for a look later.
    Error("Loaded config is invalid: " + error);
    // The text under savedConfigKey itself stays until SaveConfig overwrites it, so until then
    // each run tries it again and falls back again.
    store.SetString(badSavedConfigKey, saved);
    return false;
  }
  Adopt(std::move(*config), ConfigSource::Saved);
  return true;
}

// Each failure returns without adopting anything: currentConfig then stays the default document
// and its source stays Unspecified.
void AdConfigDownloader::LoadLocalConfig() {
  const auto resource = engine::Resources::TryLoad<engine::TextAsset>(localConfigPath);
  if (!resource) {
    Error(std::string("Fatal error, local config [") + localConfigPath + "] not found");
    return;
  }
  if (resource->Text().empty()) {
    Error("Local config is invalid: Empty");
    return;
  }
  std::string error;
  std::vector<std::string> warnings;
  std::optional<AdConfig> config = AdConfig::FromJson(resource->Text(), error, &warnings);
  LogWarnings(warnings);
  if (!config) {
    Error("Local config is invalid: " + error);
    return;
  }
  Adopt(std::move(*config), ConfigSource::Local);
  Log("Local config loaded successfully");
}

void AdConfigDownloader::Adopt(AdConfig config, ConfigSource source) {
  // A new object each time, never an edit in place: holders of the previous document, such as the
  // handler's chosen rule set, keep it alive and unchanged until they refresh.
  currentConfig = std::make_shared<const AdConfig>(std::move(config));
  currentConfigSource = source;
}

engine::Routine AdConfigDownloader::DownloadNewConfig() {
  hasDownloadedConfig = false;
  if (!IsInternetAvailable()) {
    Warn("Couldnt download config: No internet");
    // With no connection the wait is over at once: both flags are set so that code polling
    // IsFinished() goes on with the document in force.
    configDownloadTimedOut = true;
    isFinished_ = true;
    co_return;
  }
  if (!currentConfig->HasConfigUrl() && configUrl.empty()) {
    Warn("Couldnt download config: No url");
    configDownloadTimedOut = true;
    isFinished_ = true;
    co_return;
  }
  isDownloadingConfig = true;
  configDownloadTimedOut = false;
  // The check above ensures that at least one address is non-empty, so the optional is read only
  // when it holds a value.
  const std::string url = configUrl.empty() ? *currentConfig->remoteConfigUrl : configUrl;
  engine::Log::Info(WithoutControlCharacters(GetTag() + " Url: " + url));
  // The net layer allows only http and https, and ends a silent or slow server with its
  // time-outs, so the routine always comes to an end.
  const std::shared_ptr<engine::WebRequest> request = engine::WebRequests::Get(url, maxDocumentBytes);
  while (!request->IsDone()) {
    CountDownTimeout();
    co_await engine::NextFrame();
  }
  isDownloadingConfig = false;
  // There is no co_await between taking the result and setting the flag, so other code sees the
  // finish only after the new document is adopted, unless the time-out set the flag earlier.
  TakeDownload(request->Error(), request->Text());
  isFinished_ = true;
}

void AdConfigDownloader::CountDownTimeout() {
  if (!remoteTimeoutStarted) return;
  remoteTimeout -= engine::Time::DeltaTime();
  // Running out does not cancel the request. With a remoteTimeout of 5, polling code is released
  // after about five seconds, while the routine keeps waiting for the answer.
  if (!isFinished_ && remoteTimeout <= 0.0f) {
    configDownloadTimedOut = true;
    isFinished_ = true;
  }
}

void AdConfigDownloader::TakeDownload(const std::string& error, const std::string& body) {
  if (!error.empty()) {
    Error("Error downloading config: " + error);
    return;
  }
  if (body.empty()) {
    Error("Config downloaded, but it's empty!");
    return;
  }
  // Set for any non-empty body, before parsing, so it does not tell whether the document was
  // usable.
  hasDownloadedConfig = true;
  std::string parseError;
  std::vector<std::string> warnings;
  std::optional<AdConfig> config = AdConfig::FromJson(body, parseError, &warnings);
  LogWarnings(warnings);
  if (!config) {
    Error("Config downloaded, but it's invalid: " + parseError);
    return;
  }
  const std::string id = config->id.value_or("");
  SaveConfig(*config);
  // The session has already gone on with the earlier rules, so they are not swapped under it; the
  // copy stored above is picked up by LoadSavedConfig in the next run.
  if (configDownloadTimedOut) {
    Log("Config [" + id + "] downloaded successfully after timeout, saving for next session");
    return;
  }
  Log("Config [" + id + "] downloaded successfully, setting as current");
  Adopt(std::move(*config), ConfigSource::Remote);
}

void AdConfigDownloader::StartRemoteTimeout() {
  // A second start would refill the countdown and prolong the wait.
  if (remoteTimeoutStarted) {
    Warn("Trying to start remote timeout again");
    return;
  }
  remoteTimeoutStarted = true;
  remoteTimeout = static_cast<float>(currentConfig->remoteTimeout);
}

void AdConfigDownloader::SaveConfig(const AdConfig& config) {
  // Stores the parsed document written out again, not the received text, so defaults are filled in
  // and counters without a name are already gone.
  engine::Store::Get().SetString(savedConfigKey, config.ToJson(false));
}

bool AdConfigDownloader::IsInternetAvailable() const {
  if (options_.isConnected) return options_.isConnected();
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

std::string AdConfigDownloader::GetDebugString(bool verboseConfig) const {
  std::string text;
  text += std::string("\nIs waiting for url: ") + FlagText(options_.waitForConfigUrl);
  text += "\nUrl override: " + configUrl;
  text += std::string("\nIs downloading config: ") + FlagText(isDownloadingConfig);
  text += std::string("\nHas downloaded config: ") + FlagText(hasDownloadedConfig);
  text += std::string("\nDownload timed out: ") + FlagText(configDownloadTimedOut);
  text += std::string("\nCurrent config source: ") + ConfigSourceName(currentConfigSource);
  text += std::string("\nIs finished: ") + FlagText(isFinished_);
  text += std::string("\nIs valid: ") + FlagText(IsConfigValid());
  if (verboseConfig) {
    text += std::string("\n\nCurrent config:\n") + kAdConfigTypeName;
  } else {
    text += "\nCurrent config id: " + currentConfig->id.value_or("");
  }
  return text;
}

}  // namespace Vexlo::Ads::Internal
