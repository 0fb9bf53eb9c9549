#pragma once
#include <optional>

struct AgeTagConfig;

// The two age tags of an ad request, from the age-gate settings and the stored age (-1 when none
// was given, which counts as young enough). None when the request carries no such tag: no
// settings, the gate switched off or the threshold -1.
std::optional<bool> ChildDirectedTag(const AgeTagConfig* settings, int storedAge);
std::optional<bool> UnderAgeOfConsentTag(const AgeTagConfig* settings, int storedAge);
