// Loading and storing the rule engine's counter set.
#include "ads/rules/ad_config_handler.h"
#include "ads/parameters/ads_logger.h"
#include "platform/store/key_value_store.h"

namespace Vexlo::Ads::Internal {
namespace {

void Log(const std::string& message) { AdsLogger::Log(AdConfigHandler::LogTag, message); }
void Warn(const std::string& message) { AdsLogger::LogWarning(AdConfigHandler::LogTag, message); }
void Error(const std::string& message) { AdsLogger::LogError(AdConfigHandler::LogTag, message); }

}  // namespace

// Swaps in the stored counter set, or an empty one when nothing usable is stored. RefreshSubConfig
// comes last, when counterStatus holds the new set and prefsLoaded is true. Before prefsReady the
// call changes nothing.
void AdConfigHandler::LoadAdPrefs() {
  if (!prefsReady) {
    Error("Prefs not ready, ignoring load");
    return;
  }
  const std::string text = ReadStoredCounters();
  Log("Loaded ad counter status: " + text);
  std::string error;
  std::optional<AdCounterStatus> loaded = AdCounterStatus::FromJson(text, error);
  if (loaded) {
    // ToJson stores session counters with their values too, so they are zeroed here, before the
    // set goes live. One saved at 4 comes back at 0 with its name and scope kept.
    loaded->ResetAllSessionCounters();
    counterStatus = std::move(*loaded);
  } else {
    // Empty text means nothing was stored and is no error; FromJson gives none for it without a
    // reason. Other rejected text is logged and set aside before fresh counters take over.
    if (!text.empty()) {
      Error("Stored counters are invalid, starting from fresh counters: " + error);
      KeepBadCounterText(text);
    }
    counterStatus = AdCounterStatus();
  }
  prefsLoaded = true;
  RefreshSubConfig();
}

std::string AdConfigHandler::ReadStoredCounters() {
  if (!isUsingCustomPrefs) return engine::Store::Get().GetString(counterPrefsKey);
  // A missing load delegate yields empty text, which LoadAdPrefs treats like a first run.
  if (!customLoadDelegate) {
    Error("Counter load failure: Null custom loading method");
    return "";
  }
  return customLoadDelegate(counterPrefsKey);
}

// The key is fixed, so a later bad text goes to the same place as an earlier one.
void AdConfigHandler::KeepBadCounterText(const std::string& text) {
  // The fresh set overwrites the counters' key at its first store; the old text stays here.
  Write(counterPrefsKey + badCounterSuffix, text);
}

void AdConfigHandler::SaveAdPrefs() {
  if (!prefsReady) {
    Error("Prefs not ready, ignoring save");
    return;
  }
  Write(counterPrefsKey, counterStatus.ToJson());
}

// With custom prefs the engine store is not touched, even when the save delegate is missing; the
// text is then dropped with an error in the log. Nothing is returned, so callers cannot tell that
// a write failed.
void AdConfigHandler::Write(const std::string& key, const std::string& text) {
  if (isUsingCustomPrefs) {
    if (customSaveDelegate) {
      customSaveDelegate(key, text);
    } else {
      Error("Counter save failure: Null custom saving method");
    }
    return;
  }
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetString(key, text);
  if (!store.Save()) Warn("Counters could not be written to storage; they stay pending");
}

}  // namespace Vexlo::Ads::Internal
