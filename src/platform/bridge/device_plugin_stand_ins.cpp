/*
 * Registers three small plug-in classes on a desktop bridge, each with one static method without
 * parameters, and works out a locale from the environment. The locale and version code are
 * captured by value at registration, so a later change of the environment does not reach a bridge
 * already filled.
 */
#include "platform/bridge/device_plugin_stand_ins.h"

#include <cctype>
#include <cstdlib>

#include "platform/base/log.h"

namespace engine {
namespace {

// Characters are read as unsigned because the <cctype> tests are undefined for most negative
// values. Empty text fails.
bool AllOf(const std::string& text, int (*test)(int)) {
  for (unsigned char c : text) {
    if (!test(c)) return false;
  }
  return !text.empty();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void RegisterLocalePluginStandIn(DesktopJavaBridge& bridge, std::string locale) {
  // The braces hold the class name, an empty field list and one method: its name, no parameters,
  // its result type and its body.
  bridge.Register({kLocalePluginClass,
                   {},
                   {{"getCurrentLocaleString",
                     {},
                     JavaType::String,
                     [locale](const auto&) -> std::optional<JavaValue> { return locale; }}}});
}

void RegisterVersionCodePluginStandIn(DesktopJavaBridge& bridge, int32_t versionCode) {
  bridge.Register(
      {kVersionCodePluginClass,
       {},
       {{"getVersionCode",
         {},
         JavaType::Int,
         [versionCode](const auto&) -> std::optional<JavaValue> { return versionCode; }}}});
}

void RegisterNavigationBarPluginStandIn(DesktopJavaBridge& bridge) {
  bridge.Register(
      {kNavigationBarPluginClass,
       {},
       {{"hideNavigationBar", {}, JavaType::Void, [](const auto&) -> std::optional<JavaValue> {
           Log::Info(
               "[HideNavigationBar] hideNavigationBar(): no navigation bar on "
               "the desktop");
           return JavaValue{};
         }}}});
}

// Cuts off the codeset and modifier, splits at the first underscore and checks both halves.
// "pt_BR.UTF-8" is cut to "pt_BR" and gives "pt-BR"; "es_419" passes with a region of three
// digits; "C" is too short for a language and "POSIX" too long.
std::optional<std::string> LocaleTagFromPosix(const std::string& name) {
  // language[_territory][.codeset][@modifier]
  const std::string base = name.substr(0, name.find_first_of(".@"));
  const size_t split = base.find('_');
  const std::string language = Lower(base.substr(0, split));
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, &isalpha)) return std::nullopt;
  // Must come before the region is cut out: without an underscore split is npos, split + 1 wraps
  // to 0, and the whole name would be taken as the region.
  if (split == std::string::npos) return language + "-" + Upper(language);
  const std::string region = Upper(base.substr(split + 1));
  const bool letters = region.size() == 2 && AllOf(region, &isalpha);
  const bool digits = region.size() == 3 && AllOf(region, &isdigit);
  if (!letters && !digits) return std::nullopt;
  return language + "-" + region;
}

std::string LocaleFromEnvironment() {
  // The first variable that is set decides, as for the C library: LC_ALL=C means no language.
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset and leaves the choice to the next one. A set one ends the
    // search even if it does not parse: LC_ALL=C with LANG=de_DE gives "en-US".
    if (value && *value) return LocaleTagFromPosix(value).value_or("en-US");
  }
  return "en-US";
}

}  // namespace engine
