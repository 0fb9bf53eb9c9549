/*
 * Works out both age tags through one shared rule that differs only in the threshold passed in.
 */
#include "ads/consent/age_tag_flags.h"

#include "ads/consent/age_tag_config.h"

namespace {

std::optional<bool> TagFor(const AgeTagConfig* settings, int threshold, int storedAge) {
  if (!settings || !settings->SystemEnabled || threshold == -1) return std::nullopt;
  // The threshold is inclusive: with 13, a stored age of 13 gives true and 14 gives false.
  return threshold >= storedAge;
}

}  // namespace

std::optional<bool> ChildDirectedTag(const AgeTagConfig* settings, int storedAge) {
  return TagFor(settings, settings ? settings->TagForChildDirectedTreatment : -1, storedAge);
}

std::optional<bool> UnderAgeOfConsentTag(const AgeTagConfig* settings, int storedAge) {
  return TagFor(settings, settings ? settings->tag_for_under_age_of_consent : -1, storedAge);
}
