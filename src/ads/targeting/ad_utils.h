#pragma once

// Applies the ads parameters' platform, test-mode and log switches, and the facade's tablet test,
// with log lines through the ads library's log.
class AdUtils {
 public:
  static constexpr const char* TAG = "[AdUtils] ";

  // Ads run on Android and iOS only; elsewhere this says so.
  static void CheckPlatform();
  // On Android, test requests follow the parameters' debug switch.
  static void SetDebugAdsSettings();
  // On Android with ad logging on and the optional network in use, its debug logs too.
  static void SetLogSettings();
  static bool IsTablet();
  static float GetScreenInchSize();
  static bool CanFitTabletBanner();
};
