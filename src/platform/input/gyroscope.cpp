/*
 * Stores each frame's reading unchanged and ignores update intervals that are not finite and above
 * zero.
 */
#include "platform/input/gyroscope.h"

#include <cmath>

namespace engine {

void Gyroscope::SetUpdateInterval(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) updateInterval_ = seconds;
}

void Gyroscope::Update(bool present, const Vector3& gravity) {
  present_ = present;
  gravity_ = gravity;
}

}  // namespace engine
