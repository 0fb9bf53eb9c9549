#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bridge/desktop_java_bridge.h"

namespace engine {

inline constexpr const char* kLocalePluginClass = "com.corvantis.localegetter.EnginePlugin";
inline constexpr const char* kVersionCodePluginClass =
    "com.corvantis.versioncodechecker.EnginePlugin";
inline constexpr const char* kNavigationBarPluginClass = "com.vx.hidenavigationbar.EnginePlugin";

// Static "getCurrentLocaleString"() answering `locale`.
void RegisterLocalePluginStandIn(DesktopJavaBridge& bridge, std::string locale);
// Static "getVersionCode"() answering `versionCode`.
void RegisterVersionCodePluginStandIn(DesktopJavaBridge& bridge, int32_t versionCode);
// Static "hideNavigationBar"(): a desktop window has no navigation bar, so it only logs.
void RegisterNavigationBarPluginStandIn(DesktopJavaBridge& bridge);

// "en-GB" from a POSIX locale name such as "en_GB.UTF-8" or "de_AT@euro"; a name with a language
// only gives that language for the region too ("fr" → "fr-FR"). None for "C", "POSIX" and
// anything else.
std::optional<std::string> LocaleTagFromPosix(const std::string& name);
// From LC_ALL, else LANG (the first one set decides); "en-US" when it names no language.
std::string LocaleFromEnvironment();

}  // namespace engine
