#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexlo::Ads::Internal {

// The ad rule document: per country, whether the entry interstitial is on, which in-game
// triggers may show one and under which counter conditions; the ad network, the versions
// without ads and a few time-outs of the facade. Strings the document may leave null are
// optional.
struct AdConfig {
  struct SubConfigCondition {
    std::optional<std::string> counterName = "new";
    int value = 0;
    std::optional<std::string> condition = ">=";

    // counterName, condition and value without separators: "session>=3".
    std::string ToString() const;
  };

  struct Counter {
    bool enabled = true;
    // Never empty in a parsed document: definitions without a name are dropped.
    std::string name;
    std::vector<std::string> triggers;
    // The threshold before the run's first in-game interstitial, and after it.
    int firstCounter = 0;
    int counter = 0;
    bool resetOnShow = false;
    bool resetOnEntryShow = false;
    bool sessionOnly = false;
    std::optional<std::string> comparison = ">=";
    bool decrementedByRewardedVideo = false;
  };

  struct SubConfig {
    std::vector<SubConfigCondition> requiredCounters;
    bool entryEnabled = false;
    std::vector<std::string> showTriggers;
    std::vector<Counter> counters;
  };

  struct CountryGroup {
    // "xx-XX" locales, or "all".
    std::vector<std::string> countries{"all"};
    std::vector<SubConfig> subconfigs;
    // None only when a document writes it as null.
    std::optional<SubConfig> defaultConfig = SubConfig{};
  };

  std::optional<std::string> id;
  std::optional<std::string> remoteConfigUrl;
  std::optional<std::string> mediationSwitch;
  std::vector<int> appVersionNoAds;
  std::optional<std::string> maxAdContentRating;
  int remoteTimeout = 5;
  int snrTimeout = 5;
  int customPrefsTimeout = 60;
  std::vector<CountryGroup> countryGroups;

  bool HasConfigUrl() const { return remoteConfigUrl && !remoteConfigUrl->empty(); }

  // The document in `text`, or none with the reason in `error` (text the reader rejects, or a
  // known member of the wrong type). Counter definitions without a name are dropped, each with
  // a line in `warnings`.
  static std::optional<AdConfig> FromJson(std::string_view text, std::string& error,
                                          std::vector<std::string>* warnings = nullptr);
  // Every member, defaults and nulls included, in declaration order.
  std::string ToJson(bool pretty) const;
};

inline constexpr const char* kAdConfigTypeName = "Vexlo.Ads.Internal.AdConfig";

}  // namespace Vexlo::Ads::Internal
