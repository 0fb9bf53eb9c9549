#pragma once
#include <map>
#include <optional>
#include <string>

// The age gate's settings: whether it asks for a birth date, the ages up to which ad requests are
// marked as child-directed and under the age of consent, the birth-date window's preset and the
// scenarios that pick the age behind the ad content filter.
struct AgeTagConfig {
  bool SystemEnabled = false;
  bool AutoComplete = false;
  // Highest age (inclusive) still tagged; -1 switches the tag off.
  int TagForChildDirectedTreatment = 0;
  int tag_for_under_age_of_consent = 0;
  // "dd.mm.yyyy".
  std::string DefaultDate;
  int DefaultAge = 0;
  // Absent when the document names no rating.
  std::optional<std::string> ESRB;
  // "age<rating", "age=rating", "age>rating" → "user_age", "content_rating" or "custom_age".
  std::map<std::string, std::string> Scenarios;

  static constexpr const char* kBuiltInDefaultDate = "24.05.1998";
  // The settings used when neither a download nor the cache gives any.
  static AgeTagConfig BuiltInDefaults();

  // The settings as one block of "Name: value" lines; downloaded texts without control characters.
  std::string DebugText() const;
};

// Lower-cases the whole text and maps the JSON object onto the settings; a member that is missing
// leaves its field empty, one of the wrong type makes the document unreadable. None, with the
// reason in `error`, when it does not map.
std::optional<AgeTagConfig> ParseAgeTagConfig(const std::string& text, std::string* error = nullptr);

// Whether `date` is a real calendar day "d.m.yyyy" between 1900 and `currentYear`.
bool IsPlausibleBirthDate(const std::string& date, int currentYear);
