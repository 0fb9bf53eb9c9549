#pragma once
#include <string>

// The device locale through the maker's locale plug-in, as language and country joined by "-"
// ("en-GB"); "" when the plug-in cannot be reached.
class LocaleGetter {
 public:
  static std::string GetLocale();
};

// The installed application's version code through the maker's version plug-in; -1 (logged) when
// the plug-in cannot be reached, which no version code is.
class VersionChecker {
 public:
  static int GetBundleVersionCode();
};
