/*
 * Builds a multi-line text snapshot of the facade's state, from the rule document and timeouts to
 * the backend and the request queue. It changes nothing and can run before start-up is done: the
 * rule handler, its downloader, the config and the backend are each checked before use, and a
 * missing one gives a dash, an empty text, a zero or no section. The queue comes last, because an
 * empty queue ends the text early.
 */
#include "ads/manager/ad_manager_base.h"
#include "ads/targeting/ad_helper.h"

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

std::string FloatText(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

constexpr const char* kSeparator = "-------------";

}  // namespace

std::string AdManagerBase::GetDebugString() const {
  const AdConfigHandler* handler = configHandler_.Get();
  const auto* downloader = handler ? handler->downloader.Get() : nullptr;
  const std::shared_ptr<const AdConfig> config = handler ? handler->config : nullptr;
  std::string text = std::string("Config valid: ") + FlagText(config != nullptr) + "\n";
  text += std::string(kSeparator) + "\nDownloader info:" + (downloader ? downloader->GetDebugString(false) : "-");
  text += "\nDevice locale: " + (handler ? handler->currentLocale : std::string()) + "\n" + kSeparator + "\n";
  if (config) {
    text += "Config ad source: " + config->mediationSwitch.value_or("") + "\nConfig appVersionNoAds: ";
    for (int code : config->appVersionNoAds) text += std::to_string(code) + ", ";
    text += "\nAd Content Filtering: " + config->maxAdContentRating.value_or("") + "\n" + kSeparator + "\n";
  }
  text += "Timeouts: R" + FloatText(downloader ? downloader->RemoteTimeoutLeft() : 0.0f) + " | S" +
          FloatText(snrTimeoutLeft_) + " | P" + FloatText(customPrefsTimeoutLeft_);
  text += std::string("\nVersion blacklisted: ") + FlagText(AdHelper::currentAppVersionNoAds);
  text += std::string("\nAds enabled: ") + FlagText(AdsEnabled());
  text += std::string("\nUses mock ads: ") + FlagText(usesMock_);
  text += std::string("\nRequesting ready: ") + FlagText(isRequestingReady_) + " | Delayed: " +
          FlagText(AdParameters::current.delayInitialRequests) + "\n" + kSeparator + "\n";
  if (handler) text += handler->GetDebugString();
  text += std::string("\n") + kSeparator + "\n";
  if (adSetterInitialized_) text += adSetter_->GetDebugString();
  text += std::string("\n") + kSeparator + "\nRequest queue:";
  // This return also guards front() below: requestingAds_ stays set during the pause after the
  // last request, when the queue is already empty.
  if (adRequestQueue_.empty()) return text + "-";
  size_t first = 0;
  // The queue routine leaves its current request at the front until it is finished, so that entry
  // is shown as working and the waiting ones start at index 1.
  if (requestingAds_) {
    text += std::string("Working (") + RequestTypeName(adRequestQueue_.front()) + ") | ";
    first = 1;
  }
  text += "Queued: ";
  for (size_t i = first; i < adRequestQueue_.size(); ++i) text += std::string(RequestTypeName(adRequestQueue_[i])) + ", ";
  return text;
}
