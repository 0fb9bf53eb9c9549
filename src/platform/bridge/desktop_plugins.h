#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bridge/desktop_java_bridge.h"

namespace engine {

struct DesktopPluginSettings {
  // Where the notification stand-in keeps its channels and notifications.
  std::string notificationsFile;
  // Answered by the locale stand-in instead of the environment's locale ("xx-XX").
  std::optional<std::string> locale;
  // Answered by the version-code stand-in; the build's VELMO_VERSION_CODE by default.
  int32_t versionCode = VELMO_VERSION_CODE;
};

// "DesktopNotifications.json" in the application data folder, the environment's locale and the
// build's version code.
DesktopPluginSettings DefaultDesktopPluginSettings();

// A desktop bridge holding the stand-ins of the four plug-ins.
std::shared_ptr<DesktopJavaBridge> CreateDesktopJavaBridge(const DesktopPluginSettings& settings);

}  // namespace engine
