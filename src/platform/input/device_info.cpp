/*
 * Keeps one process-wide set of machine facts that the setters overwrite and the getters read
 * directly, without locking. The platform is not among them: it is asked for at each call, so
 * Reset does not affect it.
 */
#include "platform/input/device_info.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Facts {
  int width = 1920;
  int height = 1080;
  float dpi = 0.0f;
  std::string model = "Desktop";
  bool gyroscope = true;
  bool accelerometer = true;
  bool emulated = true;
};

// Built on first use, so static initialisers elsewhere can already call in.
Facts& F() {
  static Facts facts;
  return facts;
}

}  // namespace

int DeviceInfo::ScreenWidth() { return F().width; }
int DeviceInfo::ScreenHeight() { return F().height; }
float DeviceInfo::Dpi() { return F().dpi; }
const std::string& DeviceInfo::Model() { return F().model; }
RuntimePlatform DeviceInfo::Platform() { return engine::Platform::Current(); }
bool DeviceInfo::HasGyroscope() { return F().gyroscope; }
bool DeviceInfo::HasAccelerometer() { return F().accelerometer; }
bool DeviceInfo::TiltEmulated() { return F().emulated; }

void DeviceInfo::SetScreen(int width, int height, float dpi) {
  // A size of 0 by 0 is stored as 1 by 1, so dividing by either side stays possible.
  F().width = std::max(width, 1);
  F().height = std::max(height, 1);
  // NaN, infinity and negative densities all become 0, the value for unknown.
  F().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : 0.0f;
}

void DeviceInfo::SetModel(std::string model) { F().model = std::move(model); }

void DeviceInfo::SetSensors(bool gyroscope, bool accelerometer, bool emulated) {
  F().gyroscope = gyroscope;
  F().accelerometer = accelerometer;
  F().emulated = emulated;
}

void DeviceInfo::Reset() { F() = Facts(); }

}  // namespace engine
