/*
 * Asks two Java plug-ins for the device locale and the installed version code, and turns a failed
 * call into a fallback value.
 */
#include "ads/targeting/device_plugins.h"

#include "ads/parameters/ads_logger.h"
#include "platform/base/log.h"
#include "platform/bridge/device_plugin_stand_ins.h"
#include "platform/bridge/java_class.h"

namespace {

constexpr const char* kBridgeTag = "[JavaClassCustom] ";

}  // namespace

std::string LocaleGetter::GetLocale() {
  if (!engine::JavaBridge::Current().IsLoaded()) {
    AdsLogger::LogWarning(kBridgeTag, "Binding not loaded");
    return "";
  }
  // Built on the first call that gets past the loaded check, then reused.
  static const engine::JavaClass plugin(engine::kLocalePluginClass);
  return plugin.CallStatic<std::string>("getCurrentLocaleString").value_or("");
}

int VersionChecker::GetBundleVersionCode() {
  static const engine::JavaClass plugin(engine::kVersionCodePluginClass);
  // Tests whether a value came back, not the value itself, so a code of 0 is returned as read.
  if (std::optional<int32_t> code = plugin.CallStatic<int32_t>("getVersionCode")) return *code;
  engine::Log::Error("[VersionChecker] The installed version code could not be read");
  return -1;
}
