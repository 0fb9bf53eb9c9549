#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/rules/ad_config.h"
#include "ads/rules/ad_config_downloader.h"
#include "ads/rules/ad_counter_status.h"
#include "ads/rules/session_duration_info.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class GameObject;
}

namespace Vexlo::Ads::Internal {

// The rule engine: picks the country group for the device's locale and in it the rule set that
// the counter values qualify for, answers whether the entry and in-game interstitials may show,
// and keeps the named counters, stored under "AdM_Counters".
class AdConfigHandler : public engine::Behaviour {
 public:
  using CountryGroup = AdConfig::CountryGroup;
  using SubConfig = AdConfig::SubConfig;
  using Counter = AdConfig::Counter;
  using SaveDelegate = std::function<void(const std::string& key, const std::string& text)>;
  using LoadDelegate = std::function<std::string(const std::string& key)>;

  static constexpr const char* LogTag = "[AdConfigHandler] ";
  static constexpr const char* TypeName = "Vexlo.Ads.Internal.AdConfigHandler";
  static constexpr const char* SessionCounterName = "session";
  static constexpr const char* SessionTimeCounterName = "session_time";
  // Where stored counter text that no longer parses is kept (after the counters' own key).
  static constexpr const char* badCounterSuffix = ".bad";

  std::string defaultCountryGroupLocale = "all";
  engine::Ref<AdConfigDownloader> downloader;
  std::shared_ptr<const AdConfig> config = std::make_shared<AdConfig>();
  // Both point into the document they were chosen from, which they keep alive.
  std::shared_ptr<const CountryGroup> currentCountryGroup;
  std::shared_ptr<const SubConfig> currentSubConfig;
  std::string counterPrefsKey = "AdM_Counters";
  AdCounterStatus counterStatus;
  std::string currentSubConfigLocale;
  // The device locale as "xx-XX"; empty when the device has none.
  std::string currentLocale;
  bool alreadyIncrementedSessionCounter = false;
  SessionDurationInfo sessionDurationInfo;
  bool firstGameInterstitialShown = false;
  bool firstSceneLoaded = false;
  bool isUsingCustomPrefs = false;
  bool prefsReady = true;
  bool prefsLoaded = false;
  SaveDelegate customSaveDelegate;
  LoadDelegate customLoadDelegate;

  // The engine under `parent`, with the downloader beside it (also under `parent`), initialised.
  static AdConfigHandler* Create(engine::GameObject* parent, AdConfigDownloader::Options options);

  void StartDownloader();
  void SetConfigUrl(std::string url);
  // Counters are then loaded and stored through these, once prefsReady is set again.
  void SetCustomPrefsMethods(SaveDelegate save, LoadDelegate load);
  // Takes the downloader's document in force.
  void RefreshConfig();
  void RefreshSubConfig();

  // 0 when there is no such counter; creates none.
  int GetCounterValue(const std::string& name) const;
  void IncrementCountersForTrigger(const std::string& triggerName, int amount);
  void DecrementCountersOnVideoShow();
  void ResetCountersOnEntryShow();
  void ResetCountersOnIngameShow();
  // Counts this run, once. A "session" counter that the rule set in force made session-only
  // is not counted (logged); the rest of the counting goes on.
  void IncrementSessionCounter();
  void IncrementSessionTimeCounter(int count);

  bool IsConfigReady() const { return currentSubConfig != nullptr; }
  bool IsEntryInterstitialEnabled() const;
  bool AreAnyIngameInterstitialsActive() const;
  bool IsIngameInterstitialActive(const std::string& triggerName) const;
  bool AreAllCountersSatisfied() const;
  bool CanShowIngameInterstitial(const std::string& triggerName) const;
  bool IsConfigDownloaded() const;
  bool IsCounterSatisfied(const Counter& counter) const;
  static bool IsConditionSatisfied(int left, const std::optional<std::string>& op, int right);

  void LoadAdPrefs();
  void SaveAdPrefs();

  // The group for `locale` in the document in force, or none.
  std::shared_ptr<const CountryGroup> GetBestCountryGroup(const std::string& locale) const;
  // The first rule set of `group` that the counters qualify for, else its default; none when
  // neither can be used.
  std::shared_ptr<const SubConfig> GetBestSubconfig(const std::shared_ptr<const CountryGroup>& group);

  std::string GetCounterDebugString(const Counter& counter) const;
  std::string GetDebugString() const;

  void Update() override;

 private:
  // Applies `change` to the rule set's counters that `selected` picks, then stores and
  // re-evaluates as the change requires.
  void ChangeCounters(const std::function<bool(const Counter&)>& selected,
                      const std::function<void(const std::string& name)>& change);
  bool ConditionsHold(const SubConfig& sub) const;
  bool ScopesFit(const SubConfig& sub, bool isDefault) const;
  // Creates the rule set's missing enabled counters; true when any was made.
  bool CreateMissingCounters(const SubConfig& sub);
  std::string ReadStoredCounters();
  void KeepBadCounterText(const std::string& text);
  void Write(const std::string& key, const std::string& text);
};

}  // namespace Vexlo::Ads::Internal
