/*
 * Chooses the rule set in force and answers from it whether an ad may show. RefreshConfig takes
 * over the downloader's document, and RefreshSubConfig then picks a country group by locale and a
 * rule set by counter values; the second must follow the first for a new document to take effect.
 * Counter changes made through ChangeCounters feed back into that choice, since a new value can
 * qualify another rule set. The queries read only the current rule set and the counters, and
 * answer no while there is no rule set. Update drives the session time, the periodic store and the
 * periodic refresh.
 */
#include "ads/rules/ad_config_handler.h"

#include <algorithm>
#include <utility>

#include "ads/parameters/ads_logger.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace Vexlo::Ads::Internal {
namespace {

void Log(const std::string& message) { AdsLogger::Log(AdConfigHandler::LogTag, message); }
void Warn(const std::string& message) { AdsLogger::LogWarning(AdConfigHandler::LogTag, message); }
void Error(const std::string& message) { AdsLogger::LogError(AdConfigHandler::LogTag, message); }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

AdConfigHandler* AdConfigHandler::Create(engine::GameObject* parent,
                                         AdConfigDownloader::Options options) {
  engine::GameObject* object = engine::GameObject::Create(TypeName);
  if (parent) object->transform().SetParent(&parent->transform(), false);
  auto* handler = object->AddComponent<AdConfigHandler>();
  AdConfigDownloader* created = AdConfigDownloader::Create(parent);
  handler->downloader.Reset(created);
  // Init loads the saved or built-in document before it returns, so the next line gets that one
  // and not the empty default. No rule set is chosen here: IsConfigReady() stays false until
  // RefreshSubConfig succeeds.
  created->Init(std::move(options));
  handler->config = created->currentConfig;
  handler->sessionDurationInfo.RefreshTimings();
  return handler;
}

// An address given through SetConfigUrl has to be set before this call, as the routine picks its
// address when it begins.
void AdConfigHandler::StartDownloader() {
  if (downloader) downloader->StartRoutine("DownloadNewConfig", downloader->DownloadNewConfig());
}

void AdConfigHandler::SetConfigUrl(std::string url) {
  if (downloader) downloader->configUrl = std::move(url);
}

void AdConfigHandler::SetCustomPrefsMethods(SaveDelegate save, LoadDelegate load) {
  prefsReady = false;
  customSaveDelegate = std::move(save);
  customLoadDelegate = std::move(load);
  isUsingCustomPrefs = true;
}

void AdConfigHandler::RefreshConfig() {
  // The current group and rule set still point into the previous document until RefreshSubConfig
  // runs.
  if (downloader) config = downloader->currentConfig;
}

void AdConfigHandler::RefreshSubConfig() {
  std::shared_ptr<const CountryGroup> group = GetBestCountryGroup(currentLocale);
  // With no matching group the earlier group and rule set stay in force. A group without a usable
  // rule set is different: below, currentSubConfig becomes null and ads are off.
  if (!group) {
    Error("Subconfig refresh error: Unsupported country and no fallback: " + currentLocale);
    return;
  }
  currentCountryGroup = group;
  currentSubConfigLocale.clear();
  for (size_t i = 0; i < group->countries.size(); ++i) {
    currentSubConfigLocale += (i ? "," : "") + group->countries[i];
  }
  currentSubConfig = GetBestSubconfig(group);
  if (!currentSubConfig) return;
  // Before the stored counters have been loaded, newly created ones must not trigger a store.
  if (CreateMissingCounters(*currentSubConfig) && prefsLoaded) SaveAdPrefs();
  // The rule set points into the group itself, so comparing addresses tells the default from a
  // specific one, even if their contents are equal.
  const bool isDefault = group->defaultConfig && currentSubConfig.get() == &*group->defaultConfig;
  Log(std::string("Subconfig refresh finished: ") + (isDefault ? "Using default" : "Using specific"));
}

bool AdConfigHandler::CreateMissingCounters(const SubConfig& sub) {
  bool created = false;
  for (const Counter& counter : sub.counters) {
    // An existing counter keeps its value. A disabled one is not created, and its value reads as 0
    // unless it already exists.
    if (!counter.enabled || counterStatus.CounterExists(counter.name)) continue;
    counterStatus.EnsureCounterCreated(counter.name, counter.sessionOnly);
    created = true;
  }
  return created;
}

// An exact locale wins over everything, wherever its group stands in the document. Only then is a
// group for the same region or for all countries considered. A malformed or empty locale can match
// only a group for all countries.
std::shared_ptr<const AdConfigHandler::CountryGroup> AdConfigHandler::GetBestCountryGroup(
    const std::string& locale) const {
  const std::vector<CountryGroup>& groups = config->countryGroups;
  auto at = [this](const CountryGroup& group) {
    // Shares ownership of the whole document while pointing at one group, so the group outlives a
    // later change of config.
    return std::shared_ptr<const CountryGroup>(config, &group);
  };
  // Checks the shape only: five characters with a dash in the middle. Letters and case are not
  // verified, and the comparisons below are case-sensitive.
  const bool wellFormed = locale.size() == 5 && locale[2] == '-';
  if (!wellFormed) {
    Warn("User locale is not in a correct format: " + locale + " (expecting xx-XX)");
    for (const CountryGroup& group : groups) {
      if (Contains(group.countries, defaultCountryGroupLocale)) return at(group);
    }
    return nullptr;
  }
  for (const CountryGroup& group : groups) {
    if (Contains(group.countries, locale)) return at(group);
  }
  // Keeps the dash: "de-AT" gives "-AT", which matches the end of "en-AT" whatever the language.
  const std::string region = locale.substr(2);
  for (const CountryGroup& group : groups) {
    for (const std::string& country : group.countries) {
      const bool sameRegion = country.size() >= region.size() &&
                              country.compare(country.size() - region.size(), region.size(), region) == 0;
      // Both tests share one pass in document order, so a group for all countries that is listed
      // first is taken before a later group for the region.
      if (sameRegion || country == defaultCountryGroupLocale) return at(group);
    }
  }
  return nullptr;
}

// All conditions must hold, and a rule set without conditions qualifies at once. A missing counter
// or a null name counts as 0: "session>=3" fails when session is 2 or does not exist yet.
bool AdConfigHandler::ConditionsHold(const SubConfig& sub) const {
  for (const AdConfig::SubConfigCondition& condition : sub.requiredCounters) {
    const int left = condition.counterName ? GetCounterValue(*condition.counterName) : 0;
    if (!IsConditionSatisfied(left, condition.condition, condition.value)) return false;
  }
  return true;
}

// Rejects a rule set that declares a counter with another session scope than the existing counter
// of that name. It goes on after the first mismatch so that each one is logged, and it checks
// disabled counters too.
bool AdConfigHandler::ScopesFit(const SubConfig& sub, bool isDefault) const {
  bool fit = true;
  for (const Counter& counter : sub.counters) {
    if (counterStatus.CounterExistsOrCanBeCreated(counter.name, counter.sessionOnly)) continue;
    fit = false;
    const std::string message = "Defined counter (" + counter.name +
                                " session: " + FlagText(counter.sessionOnly) +
                                " ) is invalid with saved state: " +
                                counterStatus.FindCounter(counter.name)->ToString();
    if (isDefault) {
      Error("Skipping default config: " + message);
    } else {
      Warn("Skipping config: " + message);
    }
  }
  return fit;
}

std::shared_ptr<const AdConfigHandler::SubConfig> AdConfigHandler::GetBestSubconfig(
    const std::shared_ptr<const CountryGroup>& group) {
  // The first fit wins, so the order in the document is the priority. Conditions are tested before
  // scopes, which limits the scope warnings to rule sets that would otherwise have been chosen.
  for (const SubConfig& sub : group->subconfigs) {
    if (ConditionsHold(sub) && ScopesFit(sub, false)) return {group, &sub};
  }
  if (!group->defaultConfig) {
    Error("Subconfig refresh error: No matching subconfig and no default for country: " + currentLocale);
    return nullptr;
  }
  // The default's own requiredCounters are not looked at; only its counter scopes can rule it out.
  if (!ScopesFit(*group->defaultConfig, true)) {
    Error("Subconfig refresh error: No matching subconfig and no valid default for country: " +
          currentLocale);
    return nullptr;
  }
  return {group, &*group->defaultConfig};
}

int AdConfigHandler::GetCounterValue(const std::string& name) const {
  const AdCounterStatus::AdCounter* counter = counterStatus.FindCounter(name);
  return counter ? counter->value : 0;
}

void AdConfigHandler::ChangeCounters(const std::function<bool(const Counter&)>& selected,
                                     const std::function<void(const std::string& name)>& change) {
  // Held so that the refresh below cannot take the rule set from under the loop.
  const std::shared_ptr<const SubConfig> sub = currentSubConfig;
  if (!sub) return;
  bool anySelected = false;
  bool anyGlobal = false;
  for (const Counter& counter : sub->counters) {
    if (!selected(counter)) continue;
    change(counter.name);
    anySelected = true;
    // Looks at the live counter's scope, because a change to session-only counters alone needs no
    // store. They still lead to a refresh, as conditions may depend on them.
    anyGlobal = anyGlobal || !counterStatus.FindCounter(counter.name)->sessionOnly;
  }
  if (anyGlobal) SaveAdPrefs();
  // Runs once after all changes, so the choice is made on the final values and not halfway
  // through.
  if (anySelected) RefreshSubConfig();
}

void AdConfigHandler::IncrementCountersForTrigger(const std::string& triggerName, int amount) {
  ChangeCounters(
      [&](const Counter& counter) { return counter.enabled && Contains(counter.triggers, triggerName); },
      [&](const std::string& name) { counterStatus.IncrementCounter(name, amount); });
}

void AdConfigHandler::DecrementCountersOnVideoShow() {
  ChangeCounters([](const Counter& counter) { return counter.decrementedByRewardedVideo; },
                 [this](const std::string& name) { counterStatus.DecrementCounter(name, 1); });
}

void AdConfigHandler::ResetCountersOnEntryShow() {
  ChangeCounters([](const Counter& counter) { return counter.resetOnEntryShow; },
                 [this](const std::string& name) { counterStatus.ResetCounter(name); });
}

void AdConfigHandler::ResetCountersOnIngameShow() {
  ChangeCounters([](const Counter& counter) { return counter.resetOnShow; },
                 [this](const std::string& name) { counterStatus.ResetCounter(name); });
}

void AdConfigHandler::IncrementSessionCounter() {
  if (alreadyIncrementedSessionCounter) return;
  // Set before the attempt, so a run that fails to be counted is not tried again.
  alreadyIncrementedSessionCounter = true;
  try {
    // Not session-only, so the count can carry over from run to run and a condition such as
    // "session>=3" can come true.
    counterStatus.EnsureCounterCreated(SessionCounterName, false);
    counterStatus.IncrementCounter(SessionCounterName, 1);
  } catch (const CounterScopeError& e) {
    // A served document made "session" session-only before the run was counted: this run
    // goes uncounted rather than stopping the facade's start-up.
    Error(std::string(e.what()) + "; the run is not counted");
  }
  SaveAdPrefs();
  RefreshSubConfig();
}

void AdConfigHandler::IncrementSessionTimeCounter(int count) {
  // Neither stores nor refreshes, unlike the changes above; the timers in Update take care of
  // both.
  counterStatus.IncrementCounter(SessionTimeCounterName, count);
}

bool AdConfigHandler::IsEntryInterstitialEnabled() const {
  return currentSubConfig && currentSubConfig->entryEnabled;
}

bool AdConfigHandler::AreAnyIngameInterstitialsActive() const {
  return currentSubConfig && !currentSubConfig->showTriggers.empty();
}

bool AdConfigHandler::IsIngameInterstitialActive(const std::string& triggerName) const {
  return currentSubConfig && Contains(currentSubConfig->showTriggers, triggerName);
}

bool AdConfigHandler::AreAllCountersSatisfied() const {
  // No rule set means no, but a rule set without counters, or with only disabled ones, means yes:
  // then the trigger alone decides.
  if (!currentSubConfig) return false;
  return std::all_of(currentSubConfig->counters.begin(), currentSubConfig->counters.end(),
                     [this](const Counter& counter) { return !counter.enabled || IsCounterSatisfied(counter); });
}

bool AdConfigHandler::CanShowIngameInterstitial(const std::string& triggerName) const {
  return IsIngameInterstitialActive(triggerName) && AreAllCountersSatisfied();
}

// True once the attempt is over, including after no connection, a time-out or an unusable
// document. It does not say that a remote document is in force.
bool AdConfigHandler::IsConfigDownloaded() const { return downloader && downloader->IsFinished(); }

bool AdConfigHandler::IsCounterSatisfied(const Counter& counter) const {
  // With firstCounter 3, counter 5 and ">=", the first in-game interstitial needs a value of 3 and
  // later ones need 5.
  const int threshold = firstGameInterstitialShown ? counter.counter : counter.firstCounter;
  return IsConditionSatisfied(GetCounterValue(counter.name), counter.comparison, threshold);
}

bool AdConfigHandler::IsConditionSatisfied(int left, const std::optional<std::string>& op, int right) {
  const std::string name = op.value_or("");
  if (name == ">") return left > right;
  if (name == ">=") return left >= right;
  if (name == "<=") return left <= right;
  if (name == "==") return left == right;
  if (name == "!=") return left != right;
  if (name == "<") return left < right;
  // A null or unknown operator counts as not satisfied, so a mistake in a document holds ads back
  // rather than letting them through.
  Error("Unsupported op: " + name);
  return false;
}

void AdConfigHandler::Update() {
  if (!firstSceneLoaded) return;
  SessionDurationInfo& info = sessionDurationInfo;
  // A single frame counts for at most one second: after a 30-second stall the session time grows
  // by 1, not 30.
  const float delta = std::min(engine::Time::UnscaledDeltaTime(), 1.0f);
  info.duration += delta;
  info.timeUntilIncrement -= delta;
  if (info.timeUntilIncrement <= 0.0f) {
    IncrementSessionTimeCounter(info.timeUnitsToIncrement);
    // Added rather than assigned, so the overshoot carries over: with an incrementTime of 10 and
    // -0.2 left, the next step is due in 9.8 seconds.
    info.timeUntilIncrement += info.incrementTime;
  }
  info.timeUntilSave -= delta;
  if (info.timeUntilSave <= 0.0f) {
    // Comes after the increment and before the refresh, so when all are due in one frame, both the
    // store and the rule choice see the new session time.
    SaveAdPrefs();
    info.timeUntilSave += info.saveTime;
  }
  info.timeUntilRefresh -= delta;
  if (info.timeUntilRefresh <= 0.0f) {
    RefreshSubConfig();
    info.timeUntilRefresh += info.configRefreshTime;
  }
}

}  // namespace Vexlo::Ads::Internal
