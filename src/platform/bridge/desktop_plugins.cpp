#include "platform/bridge/desktop_plugins.h"

#include "platform/base/app_paths.h"
#include "platform/bridge/device_plugin_stand_ins.h"
#include "platform/bridge/notification_plugin_stand_in.h"

namespace engine {

DesktopPluginSettings DefaultDesktopPluginSettings() {
  DesktopPluginSettings settings;
  settings.notificationsFile = AppPaths::DataDir() + "/DesktopNotifications.json";
  return settings;
}

std::shared_ptr<DesktopJavaBridge> CreateDesktopJavaBridge(const DesktopPluginSettings& settings) {
  auto bridge = std::make_shared<DesktopJavaBridge>();
  NotificationPluginStandIn::Register(
      *bridge, std::make_shared<NotificationPluginStandIn>(settings.notificationsFile));
  // The argument of value_or is evaluated either way, so the environment is read even when a
  // locale is set; the setting still wins.
  RegisterLocalePluginStandIn(*bridge, settings.locale.value_or(LocaleFromEnvironment()));
  RegisterVersionCodePluginStandIn(*bridge, settings.versionCode);
  RegisterNavigationBarPluginStandIn(*bridge);
  return bridge;
}

}  // namespace engine
