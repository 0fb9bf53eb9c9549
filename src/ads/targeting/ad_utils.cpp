/*
 * Gates the ads switches by platform and logs the measurements behind the tablet test. The
 * switches are applied from the current ads parameters at the moment of the call, so a later
 * change of those parameters needs another call. SetLogSettings also reads the stored mediation
 * source through AdHelper, so that has to be set first for the logs to follow it.
 */
#include "ads/targeting/ad_utils.h"

#include <string>

#include "ads/parameters/ad_parameters.h"
#include "ads/parameters/ads_logger.h"
#include "ads/relay/module_manager.h"
#include "ads/targeting/ad_helper.h"
#include "platform/base/runtime_platform.h"
#include "platform/input/device_info.h"

using engine::Platform;
using engine::RuntimePlatform;

namespace {

constexpr const char* kHeyzapAdsClass = "Heyzap.HeyzapAds";

}  // namespace

void AdUtils::CheckPlatform() {
  const RuntimePlatform platform = Platform::Current();
  if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS) return;
  // Only logs: the caller gets no result to branch on.
  AdsLogger::LogError(TAG, std::string("Running platform: ") + Platform::Name(platform) +
                               " is not supported in this version of AdsLib");
}

void AdUtils::SetDebugAdsSettings() {
  if (Platform::Current() != RuntimePlatform::Android) return;
  AdHelper::testModeEnabled = AdParameters::current.debugAdsEnabled;
}

void AdUtils::SetLogSettings() {
  if (Platform::Current() != RuntimePlatform::Android) return;
  if (!AdParameters::current.logsEnabled || AdHelper::MediationSrc() != MediationSource::heyzap) return;
  ModuleManager::RunMethod(kHeyzapAdsClass, "ShowDebugLogs", {});
  ModuleManager::RunMethod(kHeyzapAdsClass, "ShowThirdPartyDebugLogs", {});
}

float AdUtils::GetScreenInchSize() {
  const float inches = AdHelper::GetScreenInchSize();
  AdsLogger::Log(TAG, "Screen size is " + std::to_string(inches));
  return inches;
}

bool AdUtils::CanFitTabletBanner() {
  const int width = engine::DeviceInfo::ScreenWidth();
  AdsLogger::Log(TAG, "Screen width is " + std::to_string(width));
  return AdHelper::CanFitTabletBanner();
}

// Strictly above 6 inches: exactly 6.0 gives false, and the width check with its log line is then
// skipped.
bool AdUtils::IsTablet() { return GetScreenInchSize() > 6.0f && CanFitTabletBanner(); }
