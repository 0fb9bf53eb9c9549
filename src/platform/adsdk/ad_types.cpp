/*
 * Names ad formats for log lines and test ad text; a value outside the enum gives "?".
 */
#include "platform/adsdk/ad_types.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedVideo: return "rewarded video";
    case AdFormat::Banner: return "banner";
  }
  return "?";
}

}  // namespace engine
