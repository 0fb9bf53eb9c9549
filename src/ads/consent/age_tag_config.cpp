/*
 * Turns a downloaded JSON text into age-gate settings, prints settings for the log and checks
 * preset dates. Parsing lower-cases the text first, so every member name looked up here is in
 * lower case and names match in any case. The typed readers leave a field alone when its member is
 * missing or null and throw a private error on a wrong type; ParseAgeTagConfig catches that error
 * and returns none, so no half-filled settings get out. Nothing here keeps state between calls.
 */
#include "ads/consent/age_tag_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "ads/parameters/log_safe_text.h"

using nlohmann::json;

AgeTagConfig AgeTagConfig::BuiltInDefaults() {
  AgeTagConfig config;
  config.SystemEnabled = true;
  config.AutoComplete = true;
  config.TagForChildDirectedTreatment = 13;
  config.tag_for_under_age_of_consent = 13;
  config.DefaultDate = kBuiltInDefaultDate;
  config.DefaultAge = 21;
  // Upper case, as the keys of AgeTagManager::esrbToAge are.
  config.ESRB = "E";
  // The keys are in lower case, the form that parsed documents also end up with.
  config.Scenarios = {{"age<rating", "user_age"},
                      {"age=rating", "user_age"},
                      {"age>rating", "content_rating"}};
  return config;
}

std::string AgeTagConfig::DebugText() const {
  auto flag = [](bool value) { return value ? "True" : "False"; };
  // Texts that can come from a download pass through WithoutControlCharacters, so a line break
  // inside a value cannot forge an extra log line.
  std::string text = std::string("SystemEnabled: ") + flag(SystemEnabled) +
                     "\nAutoComplete: " + flag(AutoComplete) +
                     "\nTagForChildDirectedTreatment: " + std::to_string(TagForChildDirectedTreatment) +
                     "\ntag_for_under_age_of_consent: " + std::to_string(tag_for_under_age_of_consent) +
                     "\nDefaultDate: " + WithoutControlCharacters(DefaultDate) +
                     "\nDefaultAge: " + std::to_string(DefaultAge) +
                     "\nESRB" + WithoutControlCharacters(ESRB.value_or("")) + "\n";
  bool first = true;
  for (const auto& [key, value] : Scenarios) {
    if (!first) text += ";\n";
    first = false;
    text += WithoutControlCharacters(key) + "=" + WithoutControlCharacters(value);
  }
  return text;
}

namespace {

// Thrown by the readers below and caught in ParseAgeTagConfig; it does not leave this source file.
struct MappingError {
  std::string why;
};

void ReadBool(const json& document, const char* member, bool& field) {
  auto found = document.find(member);
  if (found == document.end() || found->is_null()) return;
  if (!found->is_boolean()) throw MappingError{std::string("\"") + member + "\" is not true or false"};
  field = found->get<bool>();
}

void ReadInt(const json& document, const char* member, int& field) {
  auto found = document.find(member);
  if (found == document.end() || found->is_null()) return;
  // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so each
  // kind gets its own range check. For example, -1 passes the first branch, 13 the second, while
  // 13.0 is a floating-point value and 3000000000 exceeds int, so both are refused.
  const bool fits = (found->is_number_integer() && !found->is_number_unsigned() &&
                     found->get<int64_t>() >= std::numeric_limits<int>::min() &&
                     found->get<int64_t>() <= std::numeric_limits<int>::max()) ||
                    (found->is_number_unsigned() &&
                     found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max()));
  if (!fits) throw MappingError{std::string("\"") + member + "\" is not a whole number"};
  field = static_cast<int>(found->get<int64_t>());
}

// Tells whether the member was there, which lets the caller keep "no rating" apart from an empty
// one.
bool ReadString(const json& document, const char* member, std::string& field) {
  auto found = document.find(member);
  if (found == document.end() || found->is_null()) return false;
  if (!found->is_string()) throw MappingError{std::string("\"") + member + "\" is not a text"};
  field = found->get<std::string>();
  return true;
}

}  // namespace

std::optional<AgeTagConfig> ParseAgeTagConfig(const std::string& text, std::string* error) {
  // Values are lower-cased along with the names: a rating "E10+" comes out as "e10+", and callers
  // that compare it with upper-case letters must convert it back.
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // With exceptions switched off, a syntax error gives a discarded value, which is tested below.
  json document = json::parse(lower, nullptr, false);
  auto fail = [error](std::string why) -> std::optional<AgeTagConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (document.is_discarded()) return fail("not valid JSON");
  if (!document.is_object()) return fail("not a JSON object");
  AgeTagConfig config;
  try {
    ReadBool(document, "systemenabled", config.SystemEnabled);
    // This spelling is the member name the document has to use; "autocomplete" would be ignored
    // and leave the field false.
    ReadBool(document, "autocomplite", config.AutoComplete);
    ReadInt(document, "tagforchilddirectedtreatment", config.TagForChildDirectedTreatment);
    ReadInt(document, "tag_for_under_age_of_consent", config.tag_for_under_age_of_consent);
    ReadString(document, "defaultdate", config.DefaultDate);
    ReadInt(document, "defaultage", config.DefaultAge);
    std::string esrb;
    if (ReadString(document, "esrb", esrb)) config.ESRB = esrb;
    auto scenarios = document.find("scenarios");
    if (scenarios != document.end() && !scenarios->is_null()) {
      if (!scenarios->is_object()) throw MappingError{"\"scenarios\" is not an object"};
      for (auto it = scenarios->begin(); it != scenarios->end(); ++it) {
        // One scenario of the wrong type rejects the whole document, including the members already
        // read.
        if (!it.value().is_string())
          throw MappingError{"the scenario \"" + WithoutControlCharacters(it.key()) + "\" is not a text"};
        config.Scenarios[it.key()] = it.value().get<std::string>();
      }
    }
  } catch (const MappingError& e) {
    return fail(e.why);
  }
  return config;
}

namespace {

bool ReadNumber(const std::string& text, size_t begin, size_t end, int& value) {
  if (begin >= end) return false;
  // The digit check refuses signs and trailing characters; from_chars alone would accept "-5" and
  // stop quietly at the letter in "1a".
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return std::from_chars(text.data() + begin, text.data() + end, value).ec == std::errc();
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

bool IsPlausibleBirthDate(const std::string& date, int currentYear) {
  const size_t firstDot = date.find('.');
  if (firstDot == std::string::npos) return false;
  const size_t secondDot = date.find('.', firstDot + 1);
  if (secondDot == std::string::npos) return false;
  int day = 0, month = 0, year = 0;
  // Day and month may have one or two digits, the year exactly four. In "1.5.1998" the dots are at
  // 1 and 3, which leaves lengths 1, 1 and 4. An empty part passes this line but fails in
  // ReadNumber.
  if (firstDot > 2 || secondDot - firstDot - 1 > 2 || date.size() - secondDot - 1 != 4) return false;
  if (!ReadNumber(date, 0, firstDot, day) || !ReadNumber(date, firstDot + 1, secondDot, month) ||
      !ReadNumber(date, secondDot + 1, date.size(), year))
    return false;
  if (year < 1900 || year > currentYear || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month was checked above, so the index stays within the table. February 2000 gets 28 + 1 =
  // 29 days; 1900 divides by 100 but not by 400, so it keeps 28.
  const int days = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= days;
}
