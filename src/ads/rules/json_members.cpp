/*
 * Parses JSON text and copies members into plain fields, checking types on the way. Parse reports
 * bad text through its return value, while a wrong type throws JsonShapeError, so callers handle
 * both. The Read overloads look members up with Find and leave the field alone when there is none.
 * Fields read before a throw keep their new values, so read into a temporary object that can be
 * dropped.
 */
#include "ads/rules/json_members.h"

#include <limits>

namespace Vexlo::Ads::Internal::json_members {
namespace {

// Builds the dotted path for error texts: "counters.level" and "value" give
// "counters.level.value", and a top-level member is just its name.
std::string Member(const std::string& path, const char* name) {
  return path.empty() ? std::string(name) : path + "." + name;
}

// Being noreturn lets AsInt end with this call and no return value.
[[noreturn]] void Wrong(const std::string& path, const char* expected) {
  throw JsonShapeError(path + ": expected " + expected);
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string& error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// A value that is not an object has no members to find and reads as if they were absent, so
// callers use RequireObject first. The result points into `object` and must not outlive it.
const Json* Find(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

void RequireObject(const Json& value, const std::string& path) {
  if (!value.is_object()) Wrong(path.empty() ? "document" : path, "an object");
}

int AsInt(const Json& value, const std::string& path) {
  if (value.is_number_integer()) {
    const auto wide = value.get<int64_t>();
    // Unsigned values are tested on their own because the signed read wraps: 18446744073709551615
    // would turn into -1 and pass the range test below. Numbers written with a fraction, such as
    // 3.0, are not integers here and are refused.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) {
      Wrong(path, "an int");
    }
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
      return static_cast<int>(wide);
    }
  }
  Wrong(path, "an int");
}

void Read(const Json& object, const char* name, bool& value, const std::string& path) {
  const Json* member = Find(object, name);
  if (!member) return;
  // null is refused here, as it is for ints; the string and list overloads accept it.
  if (!member->is_boolean()) Wrong(Member(path, name), "true or false");
  value = member->get<bool>();
}

void Read(const Json& object, const char* name, int& value, const std::string& path) {
  if (const Json* member = Find(object, name)) value = AsInt(*member, Member(path, name));
}

void Read(const Json& object, const char* name, std::optional<std::string>& value,
          const std::string& path) {
  const Json* member = Find(object, name);
  if (!member) return;
  if (member->is_null()) {
    value.reset();
  } else if (member->is_string()) {
    value = member->get<std::string>();
  } else {
    Wrong(Member(path, name), "a string");
  }
}

void Read(const Json& object, const char* name, std::vector<std::string>& value,
          const std::string& path) {
  const Json* member = Find(object, name);
  if (!member) return;
  // Cleared first, so the document's list replaces the defaults instead of adding to them. A wrong
  // item throws with the earlier items already in the list.
  value.clear();
  if (member->is_null()) return;
  if (!member->is_array()) Wrong(Member(path, name), "a list of strings");
  for (const Json& item : *member) {
    if (!item.is_string()) Wrong(Member(path, name), "a list of strings");
    value.push_back(item.get<std::string>());
  }
}

void Read(const Json& object, const char* name, std::vector<int>& value, const std::string& path) {
  const Json* member = Find(object, name);
  if (!member) return;
  value.clear();
  if (member->is_null()) return;
  if (!member->is_array()) Wrong(Member(path, name), "a list of ints");
  for (const Json& item : *member) value.push_back(AsInt(item, Member(path, name)));
}

// Writes none as null, which the optional string Read turns back into none.
Json Nullable(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace Vexlo::Ads::Internal::json_members
