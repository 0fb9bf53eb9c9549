/*
 * Measures the screen, sorts its ratio into a ScreenRatio class and answers simple hardware
 * questions. The three cached values share one marker: screenAspect at RatioUnset means that none
 * of them is measured, and the getters go through EnsureComputed before they read.
 */
#include "core/app/device.h"

#include <algorithm>
#include <string>

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/input/device_info.h"
#include "platform/net/reachability.h"

ScreenRatio Device::screenAspect = ScreenRatio::RatioUnset;
float Device::screenAspectRaw = 0.0f;
float Device::uiRange = 0.0f;

namespace {
const engine::GlobalState::SignUp reset([] {
  Device::Forget();
});
}  // namespace

void Device::Forget() {
  screenAspect = ScreenRatio::RatioUnset;
  screenAspectRaw = 0.0f;
  uiRange = 0.0f;
}

ScreenRatio Device::ScreenAspect() {
  EnsureComputed();
  return screenAspect;
}

float Device::ScreenAspectRaw() {
  EnsureComputed();
  return screenAspectRaw;
}

float Device::UIRange() {
  EnsureComputed();
  return uiRange;
}

void Device::EnsureComputed() {
  // Each branch of RefreshAspectRatio sets a class other than RatioUnset, so one measurement is
  // enough.
  if (screenAspect == ScreenRatio::RatioUnset) RefreshAspectRatio();
}

void Device::RefreshAspectRatio() {
  const int width = engine::DeviceInfo::ScreenWidth();
  const int height = engine::DeviceInfo::ScreenHeight();
  // A screen not known yet counts as one pixel, so the division is always defined.
  const int longSide = std::max(std::max(width, height), 1);
  const int shortSide = std::max(std::min(width, height), 1);
  const float r = static_cast<float>(longSide) / static_cast<float>(shortSide);
  screenAspectRaw = r;
  // 1920x1080 gives 1.78 and 1080x1920 gives 0.5625; a square screen gives 1 by either branch.
  uiRange = width > height ? r : 1.0f / r;
  // The bounds lie between the nominal ratios: 1024x768 (1.33) is Ratio43, 960x640 (1.5) Ratio32
  // and 1280x800 (1.6) Ratio1610. Anything above 1.74, such as 2340x1080 (2.17), counts as
  // Ratio169.
  if (r < 1.32f) {
    engine::Log::Warning("[Device] Unsupported ratio");
    screenAspect = ScreenRatio::Ratio43;
  } else if (r <= 1.49f) {
    screenAspect = ScreenRatio::Ratio43;
  } else if (r <= 1.59f) {
    screenAspect = ScreenRatio::Ratio32;
  } else if (r <= 1.74f) {
    screenAspect = ScreenRatio::Ratio1610;
  } else {
    screenAspect = ScreenRatio::Ratio169;
  }
}

bool Device::IsConnected() {
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

bool Device::CanTilt() {
  return engine::DeviceInfo::HasGyroscope() || engine::DeviceInfo::HasAccelerometer();
}

bool Device::IsHardwareDecent() {
  const std::string& model = engine::DeviceInfo::Model();
  // A substring test: "iPhone3,1" gives false, while "iPhone4,1" and models with neither text give
  // true.
  return model.find("iPhone2") == std::string::npos && model.find("iPhone3") == std::string::npos;
}
