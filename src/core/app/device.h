#pragma once
#include "core/app/screen_ratio.h"

// Screen shape and hardware facts. The three screen values are computed together on first use
// and only again on RefreshAspectRatio(), so a later resize is not seen by itself.
class Device {
 public:
  static ScreenRatio ScreenAspect();
  // The long screen side divided by the short one (>= 1).
  static float ScreenAspectRaw();
  // Width divided by height in the current orientation: the interface's half-width when its
  // half-height is 1.
  static float UIRange();
  static void RefreshAspectRatio();
  // Back to not measured: the next query measures the screen again.
  static void Forget();

  // True unless the platform reports the internet as not reachable.
  static bool IsConnected();
  // A gyroscope, or failing that an accelerometer.
  static bool CanTilt();
  static bool IsHardwareDecent();

 private:
  static void EnsureComputed();

  static ScreenRatio screenAspect;
  static float screenAspectRaw;
  static float uiRange;
};
