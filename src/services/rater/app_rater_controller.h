#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/rater/condition.h"
#include "services/rater/rater_show_result.h"

namespace Vexlo::Rater::Controller {

// A settings record that cannot be used (a required key missing, an analytics value without "|").
class RaterSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decides whether the rating prompt may open for a trigger. Its settings are the project's
// "apprater_" parameters, replaced at start-up by a downloaded document when one arrives intact.
class AppRaterController {
 public:
  static constexpr const char* Tag = "[AppRaterController] ";

  struct AnalyticsEvent {
    std::string category;
    std::string action;
    // "category|action"; throws RaterSettingsError without "|".
    static AnalyticsEvent FromText(const std::string& text);
  };
  using TargetValue = std::variant<int, bool, std::string>;
  using Settings = std::map<std::string, std::string>;

  // The project settings, then the remote document unless the player has rated. Settings that
  // cannot be used are logged and leave the prompt off; start-up goes on.
  static void Init();
  // Throws RaterSettingsError.
  static void LoadInitialValues();
  static bool ShouldTryDownloading();

  static void SetRaterHasRatedFunc(std::function<bool()> f) { alreadyRated = std::move(f); }
  static void SetRaterHasSkippedTooMuchTimes(std::function<bool()> f) {
    skippedTooMuchTimes = std::move(f);
  }
  static void SetRaterWindowReadinessGetter(std::function<bool()> f) {
    isRaterWindowReady = std::move(f);
  }
  static void SetRaterLaunchAction(std::function<void()> a) { launchRaterWindow = std::move(a); }

  // Registers (or replaces, keeping its place) a condition whose target is the settings value of
  // the same name.
  static void SetCondition(const std::string& name, std::function<int()> value,
                           ConditionOperator comparison);
  static void SetCondition(const std::string& name, std::function<bool()> value,
                           ConditionOperator comparison);

  static RaterShowResult CanShowRaterForTrigger(const std::string& trigger);
  // Launches the game's window when the check gives Ok; true then.
  static bool ShowAppRater(const std::string& trigger);

  // Reads a settings map into the record; throws RaterSettingsError.
  static void LoadValues(const Settings& values);
  // A settings document (a flat JSON object of strings) from `source`; one that is not usable is
  // logged and the project settings are loaded again.
  static void SetConfig(const std::string& json, const std::string& source);

  static const std::string& ReviewUrl() { return reviewUrl; }
  static std::optional<bool> ConfigReceived() { return configReceived; }
  static std::optional<bool> ConfigValid() { return debugConfigValid; }
  static bool Enabled() { return raterEnabled; }
  static const std::string& CurrentConfigName() { return currentConfigName; }
  static int MaxSkipsToDisable() { return maxSkipsToDisable; }
  static int RaterWindowVariant() { return raterWindowVariant; }
  static const std::string& RaterFeedbackMail() { return raterFeedbackMail; }
  static int RateRewardSoft() { return rateRewardSoft; }
  static int RateRewardHard() { return rateRewardHard; }
  static const std::vector<std::string>& RequiredKeys() { return requiredKeys; }
  static bool ShownInSession() { return shownInSession; }

  // Back to the state of a fresh process.
  static void Reset();

 private:
  static void DownloadConfig();
  static void ConfigDownloadFailure(const std::string& error);
  // The project settings again after a bad document; off when even they fail.
  static void ReloadBaseValues();
  static void SwitchOff(const std::string& why);
  template <typename T>
  static std::optional<T> Target(const std::string& name);

  static inline std::string raterTrigger;
  static inline std::string jsonUrl;
  static inline bool raterEnabled = true;
  static inline std::string currentConfigName;
  static inline std::string reviewUrl;
  static inline bool shownInSession = false;
  static inline std::function<bool()> isRaterWindowReady;
  static inline std::function<void()> launchRaterWindow;
  static inline std::function<bool()> alreadyRated;
  static inline std::function<bool()> skippedTooMuchTimes;
  static inline int maxSkipsToDisable = 0;
  static inline std::vector<std::pair<std::string, std::unique_ptr<ICondition>>> conditions;
  static inline std::map<std::string, TargetValue> targetValues;
  // The nine keys every settings document must carry, in list order.
  static const std::vector<std::string>& BaseRequiredKeys();
  static inline std::vector<std::string> requiredKeys = BaseRequiredKeys();
  static inline std::optional<bool> configReceived;
  static inline bool debugConfigDownloadAttempted = false;
  static inline std::optional<bool> debugConfigValid;
  static inline int raterWindowVariant = 0;
  static inline std::string raterFeedbackMail;
  static inline int rateRewardSoft = 0;
  static inline int rateRewardHard = 0;
};

}  // namespace Vexlo::Rater::Controller
