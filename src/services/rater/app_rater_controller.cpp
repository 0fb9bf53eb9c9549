/*
 * Decides whether the rating prompt may appear, using text settings that come first from
 * RaterSettingsSource and may then be replaced by a downloaded JSON document. Both routes end in
 * LoadValues, which fills the static fields and the condition targets; a bad document brings the
 * base values back. SetCondition ties a value supplied by the game to a target of the same name.
 * ShowAppRater asks CanShowRaterForTrigger and launches the window at most once until Reset.
 */
#include "services/rater/app_rater_controller.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/net/reachability.h"
#include "services/rater/download_manager.h"
#include "services/rater/rater_settings_source.h"

namespace Vexlo::Rater::Controller {
namespace {

std::string Tagged(const std::string& text) { return AppRaterController::Tag + text; }

// from_chars takes a minus but no plus, so a plus is skipped by hand. The whole text must be used
// up: "+12" gives 12, while "12a", "3.5", an empty text, a lone "+" and a number too large for int
// give nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || begin == end) return std::nullopt;
  return value;
}

int WholeNumberOrZero(const AppRaterController::Settings& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? 0 : WholeNumber(it->second).value_or(0);
}

// The reference points into the given map and is valid only while that lives. An empty value
// passes.
const std::string& Required(const AppRaterController::Settings& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) throw RaterSettingsError("No required key: " + key);
  return it->second;
}

// Whether a document failed as text (not a flat JSON object of strings) or as settings.
struct FormatError : RaterSettingsError {
  using RaterSettingsError::RaterSettingsError;
};

// Accepts {"a": "5"} but not {"a": 5}: numbers and booleans travel as text, and LoadValues sorts
// out their type.
AppRaterController::Settings ParseDocument(const std::string& json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw FormatError(error.what());
  }
  if (!document.is_object()) throw FormatError("the document is not a JSON object");
  AppRaterController::Settings values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) throw FormatError("the value of " + key + " is not a string");
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

}  // namespace

const std::vector<std::string>& AppRaterController::BaseRequiredKeys() {
  static const std::vector<std::string> keys = {
      "apprater_config_id",         "apprater_cond_gamesession",
      "apprater_cond_game_counter", "apprater_cond_minimum_game_balance",
      "apprater_cond_minimum_win_in_row", "apprater_trigger",
      "apprater_enabled",           "apprater_config_url",
      "apprater_link"};
  return keys;
}

AppRaterController::AnalyticsEvent AppRaterController::AnalyticsEvent::FromText(
    const std::string& text) {
  // "a|b|c" gives "a" and "b": the bars are at 1 and 3, so the second part has length 3 - 1 - 1 =
  // 1. Without a second bar it runs to the end.
  const size_t bar = text.find('|');
  if (bar == std::string::npos) {
    throw RaterSettingsError("Analytics value without \"|\": " + text);
  }
  const size_t second = text.find('|', bar + 1);
  return {text.substr(0, bar), text.substr(bar + 1, second == std::string::npos
                                                        ? std::string::npos
                                                        : second - bar - 1)};
}

void AppRaterController::Init() {
  try {
    LoadInitialValues();
  } catch (const RaterSettingsError& error) {
    SwitchOff(error.what());
    return;
  }
  if (ShouldTryDownloading()) DownloadConfig();
}

void AppRaterController::SwitchOff(const std::string& why) {
  raterEnabled = false;
  engine::Log::Error(Tagged("Project settings are unusable, the rating prompt stays off\n Message: " + why));
}

void AppRaterController::LoadInitialValues() { LoadValues(RaterSettingsSource::Load()); }

// With no alreadyRated callback the player counts as not having rated, so it has to be set before
// Init to save the download.
bool AppRaterController::ShouldTryDownloading() { return !alreadyRated || !alreadyRated(); }

void AppRaterController::LoadValues(const Settings& values) {
  for (const auto& [key, text] : values) {
    if (key.find("_cond_") == std::string::npos) continue;
    // Every condition key seen becomes required, so a downloaded document must repeat the
    // condition keys of the base settings.
    if (std::find(requiredKeys.begin(), requiredKeys.end(), key) == requiredKeys.end()) {
      requiredKeys.push_back(key);
    }
    // The text fixes the stored type: "3" becomes an int, "true" a bool, other text a string.
    // Target later demands the same type.
    if (text == "true" || text == "false") {
      targetValues[key] = text == "true";
    } else if (std::optional<int> number = WholeNumber(text)) {
      targetValues[key] = *number;
    } else {
      engine::Log::Warning(Tagged("Treating key: " + key + " as string"));
      targetValues[key] = text;
    }
  }
  // Checks the base keys before the first field below is assigned, so a missing one leaves those
  // fields as they were.
  for (const std::string& key : BaseRequiredKeys()) Required(values, key);
  currentConfigName = Required(values, "apprater_config_id");
  raterTrigger = Required(values, "apprater_trigger");
  jsonUrl = Required(values, "apprater_config_url");
  const std::string& enabled = Required(values, "apprater_enabled");
  raterEnabled = enabled == "true" || enabled == "YES";
  reviewUrl = Required(values, "apprater_link");

  maxSkipsToDisable = WholeNumberOrZero(values, "apprater_not_now_never_show");
  raterWindowVariant = WholeNumberOrZero(values, "apprater_kind");
  if (auto mail = values.find("apprater_mail"); mail != values.end()) raterFeedbackMail = mail->second;
  rateRewardSoft = WholeNumberOrZero(values, "apprater_reward_soft");
  rateRewardHard = WholeNumberOrZero(values, "apprater_reward_hard");
  // The game reports no analytics, but a settings record with a malformed event is still wrong.
  for (const char* key : {"apprater_analytics_later", "apprater_analytics_1-3",
                          "apprater_analytics_4-5", "apprater_analytics_back-4-5"}) {
    // Called only for its exception; the parsed event is dropped.
    if (auto it = values.find(key); it != values.end()) AnalyticsEvent::FromText(it->second);
  }
}

void AppRaterController::DownloadConfig() {
  engine::Log::Info(Tagged("Trying to download remote config"));
  // An empty configReceived together with the attempted flag means that the answer is pending,
  // which holds the prompt back. Both are set before the early exit, because ConfigDownloadFailure
  // then fills configReceived.
  configReceived.reset();
  debugConfigValid.reset();
  debugConfigDownloadAttempted = true;
  if (jsonUrl.empty()) {
    ConfigDownloadFailure("Empty url");
    return;
  }
  DownloadManager::GetText(
      jsonUrl, [](const std::string& text) { SetConfig(text, "remote"); }, ConfigDownloadFailure);
}

void AppRaterController::ConfigDownloadFailure(const std::string& error) {
  // False is still a value, so the waiting ends and the prompt goes on with the settings already
  // loaded.
  configReceived = false;
  engine::Log::Warning(Tagged("Remote config retrieval failed: " + error));
}

void AppRaterController::SetConfig(const std::string& json, const std::string& source) {
  engine::Log::Info(Tagged("Setting config from: " + source + " => " +
                           (json.size() > 100 ? json.substr(0, 100) + "..." : json)));
  // Set before parsing, so that a bad document also ends the waiting; the base values then take
  // over.
  configReceived = true;
  try {
    const Settings values = ParseDocument(json);
    for (const std::string& key : requiredKeys) {
      auto it = values.find(key);
      if (it == values.end()) throw RaterSettingsError("No required key in new config: " + key);
      // Stricter than LoadValues, which lets base settings have empty values.
      if (it->second.empty()) {
        throw RaterSettingsError("No value for required key in new config: " + key);
      }
    }
    // Stays outside the loop above, because LoadValues may append to requiredKeys and so
    // invalidate its iterators.
    LoadValues(values);
    debugConfigValid = true;
  } catch (const FormatError& error) {
    // FormatError derives from RaterSettingsError, so its handler has to come first or it would
    // never run.
    engine::Log::Error(Tagged("Invalid " + source + " config format, reloading base values\n Message: " +
                              error.what()));
    ReloadBaseValues();
  } catch (const RaterSettingsError& error) {
    engine::Log::Error(Tagged("Exception during " + source +
                              " config set, reloading base values\n Message: " + error.what()));
    ReloadBaseValues();
  }
}

void AppRaterController::ReloadBaseValues() {
  try {
    LoadInitialValues();
  } catch (const RaterSettingsError& error) {
    SwitchOff(error.what());
  }
  debugConfigValid = false;
}

// Gives nothing for an unknown name or another type: a target stored from "3" is an int, so
// Target<bool> on it yields nullopt.
template <typename T>
std::optional<T> AppRaterController::Target(const std::string& name) {
  auto it = targetValues.find(name);
  if (it == targetValues.end() || !std::holds_alternative<T>(it->second)) {
    engine::Log::Warning(Tagged("Condition " + name + " has no target of its type; not satisfied"));
    return std::nullopt;
  }
  return std::get<T>(it->second);
}

namespace {

void Register(std::vector<std::pair<std::string, std::unique_ptr<ICondition>>>& conditions,
              const std::string& name, std::unique_ptr<ICondition> condition) {
  // Setting the same name again replaces the condition in its place, so the old one is no longer
  // tested.
  for (auto& [existing, slot] : conditions) {
    if (existing == name) {
      slot = std::move(condition);
      return;
    }
  }
  conditions.emplace_back(name, std::move(condition));
}

}  // namespace

// The target is looked up by name when the lambda is called, so settings loaded later take effect
// without a new registration. A bare lambda fits both overloads, as int and bool convert into each
// other; callers need a std::function of the wanted type.
void AppRaterController::SetCondition(const std::string& name, std::function<int()> value,
                                      ConditionOperator comparison) {
  if (!targetValues.contains(name)) engine::Log::Error("Key not found: " + name);
  Register(conditions, name,
                std::make_unique<Condition<int>>([name] { return Target<int>(name); },
                                                 std::move(value), comparison));
}

void AppRaterController::SetCondition(const std::string& name, std::function<bool()> value,
                                      ConditionOperator comparison) {
  if (!targetValues.contains(name)) engine::Log::Error("Key not found: " + name);
  Register(conditions, name,
                 std::make_unique<Condition<bool>>([name] { return Target<bool>(name); },
                                                   std::move(value), comparison));
}

// The first failing test gives the result, so the order decides which reason is reported. An unset
// callback objects to nothing.
RaterShowResult AppRaterController::CanShowRaterForTrigger(const std::string& trigger) {
  if (!configReceived && debugConfigDownloadAttempted) return RaterShowResult::ConfigBeingDownloaded;
  if (shownInSession) return RaterShowResult::AlreadyShown;
  if (!raterEnabled) return RaterShowResult::IsNotEnabled;
  if (trigger != raterTrigger) return RaterShowResult::InactiveTrigger;
  if (alreadyRated && alreadyRated()) return RaterShowResult::AlreadyRated;
  if (skippedTooMuchTimes && skippedTooMuchTimes()) return RaterShowResult::SkippedTooManyTimes;
  if (isRaterWindowReady && !isRaterWindowReady()) return RaterShowResult::WindowNotReady;
  if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) {
    return RaterShowResult::NoConnection;
  }
  for (const auto& [name, condition] : conditions) {
    if (!condition->IsSatisfied()) return RaterShowResult::ConditionsNotSatisfied;
  }
  return RaterShowResult::Ok;
}

bool AppRaterController::ShowAppRater(const std::string& trigger) {
  if (CanShowRaterForTrigger(trigger) != RaterShowResult::Ok) return false;
  // Set before the callback, so that a nested request is already turned down.
  shownInSession = true;
  engine::Log::Info(Tagged("Launching rater"));
  if (launchRaterWindow) launchRaterWindow();
  return true;
}

void AppRaterController::Reset() {
  raterTrigger.clear();
  jsonUrl.clear();
  raterEnabled = true;
  currentConfigName.clear();
  reviewUrl.clear();
  shownInSession = false;
  isRaterWindowReady = nullptr;
  launchRaterWindow = nullptr;
  alreadyRated = nullptr;
  skippedTooMuchTimes = nullptr;
  maxSkipsToDisable = 0;
  conditions.clear();
  targetValues.clear();
  requiredKeys = BaseRequiredKeys();
  configReceived.reset();
  debugConfigDownloadAttempted = false;
  debugConfigValid.reset();
  raterWindowVariant = 0;
  raterFeedbackMail.clear();
  rateRewardSoft = rateRewardHard = 0;
}

namespace {
const engine::GlobalState::SignUp reset(AppRaterController::Reset);
}  // namespace

}  // namespace Vexlo::Rater::Controller
