// The rule engine's status text for the facade's debug display.
#include <algorithm>
#include <set>

#include "ads/rules/ad_config_handler.h"

namespace Vexlo::Ads::Internal {
namespace {

constexpr const char* kHighlight = "<color=#EE4422>";
constexpr const char* kHighlightEnd = "</color>";

}  // namespace

// Builds one line for a counter, scope first, then enabled state, name, value, comparison,
// threshold and result. An enabled global counter "level" at 3 with comparison ">=" and threshold
// 5 reads "[g][e]level 3>=5 -> " and then what IsCounterSatisfied returns. The scope comes from
// the stored counter when there is one, so the line shows the scope in force even if the config
// states another.
std::string AdConfigHandler::GetCounterDebugString(const Counter& counter) const {
  const AdCounterStatus::AdCounter* stored = counterStatus.FindCounter(counter.name);
  const bool sessionOnly = stored ? stored->sessionOnly : counter.sessionOnly;
  // Until firstGameInterstitialShown is set, the counter is shown against firstCounter instead of
  // counter.
  const int threshold = firstGameInterstitialShown ? counter.counter : counter.firstCounter;
  return std::string(sessionOnly ? "[s]" : "[g]") + (counter.enabled ? "[e]" : "[!e]") + counter.name +
         " " + std::to_string(GetCounterValue(counter.name)) + counter.comparison.value_or("") +
         std::to_string(threshold) + " -> " + FlagText(IsCounterSatisfied(counter));
}

std::string AdConfigHandler::GetDebugString() const {
  std::string text;
  if (currentCountryGroup) {
    text += "Subconfig locale: " + currentSubConfigLocale + "\n";
    const std::vector<SubConfig>& subs = currentCountryGroup->subconfigs;
    for (size_t i = 0; i < subs.size(); ++i) {
      // Compared by address, not by content, so two subconfigs with equal settings are not both
      // marked as current.
      const bool current = currentSubConfig.get() == &subs[i];
      text += "\n";
      if (current) text += kHighlight;
      text += "Subconfig " + std::to_string(i);
      if (current) text += std::string(" [Current]") + kHighlightEnd;
      if (subs[i].requiredCounters.empty()) text += "\n(No counters)";
      for (const AdConfig::SubConfigCondition& condition : subs[i].requiredCounters) {
        text += "\n\\- " + condition.ToString();
      }
      text += "\n";
    }
    // The default sits outside the subconfigs list, so the loop above cannot mark it; it is listed
    // just when it is the current one.
    if (currentCountryGroup->defaultConfig && currentSubConfig.get() == &*currentCountryGroup->defaultConfig) {
      text += std::string("\n") + kHighlight + "Default [Current]" + kHighlightEnd + "\n";
    }
    text += "--------";
  }
  // Everything below dereferences currentSubConfig, so without one the text ends after the country
  // group's part.
  if (!currentSubConfig) return text;
  text += std::string("\nEntry enabled: ") + FlagText(currentSubConfig->entryEnabled);
  text += "\nShow triggers: ";
  if (currentSubConfig->showTriggers.empty()) text += "None";
  for (const std::string& trigger : currentSubConfig->showTriggers) text += "\n \\- " + trigger;
  text += "\n\nCurrent ingame conditions:";
  // Names the current subconfig refers to, through its conditions or its own counters. Stored
  // counters outside this set end up under "Unused counters".
  std::set<std::string> used;
  for (const AdConfig::SubConfigCondition& condition : currentSubConfig->requiredCounters) {
    if (condition.counterName) used.insert(*condition.counterName);
  }
  for (const Counter& counter : currentSubConfig->counters) {
    used.insert(counter.name);
    std::string triggers;
    // The comma goes before each trigger but the first, so "a" and "b" give "a,b".
    for (size_t i = 0; i < counter.triggers.size(); ++i) triggers += (i ? "," : "") + counter.triggers[i];
    text += '\n';
    text += GetCounterDebugString(counter);
    text += "\n \\- Triggers: ";
    text += triggers;
  }
  std::string unused;
  for (const std::string& name : counterStatus.GetAllCounterNames()) {
    if (used.contains(name)) continue;
    // The name was just listed by the same set, so FindCounter has an entry for it and the result
    // is used without a null test.
    const AdCounterStatus::AdCounter* counter = counterStatus.FindCounter(name);
    unused += std::string("\n \\- ") + (counter->sessionOnly ? "[s]" : "[g]") + name + " " +
              std::to_string(counter->value);
  }
  if (!unused.empty()) text += "\nUnused counters:" + unused;
  return text;
}

}  // namespace Vexlo::Ads::Internal
