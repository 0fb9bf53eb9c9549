#pragma once
#include <climits>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/enum_names.h"
#include "platform/base/log.h"
#include "platform/math/vector_math.h"

// Tolerant reading of design data. A record reads its fields with design::Read; a missing key
// keeps the field's default, a value of the wrong type logs a warning naming the field and keeps
// the default, and nothing throws.
namespace design {

using Json = nlohmann::json;

bool ReadValue(const Json& json, bool& out);
bool ReadValue(const Json& json, int& out);
bool ReadValue(const Json& json, float& out);
bool ReadValue(const Json& json, std::string& out);
// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] in 0..1.
bool ReadValue(const Json& json, engine::Color& out);

void WarnWrongType(std::string_view record, std::string_view key, const Json& json);

template <typename E>
  requires std::is_enum_v<E>
bool ReadValue(const Json& json, E& out) {
  std::optional<E> value;
  if (json.is_string()) {
    value = EnumFromName<E>(json.get_ref<const std::string&>());
  } else if (json.is_number_integer()) {
    value = EnumFromNumber<E>(json.get<long long>());
  }
  if (!value) return false;
  out = *value;
  return true;
}

// Records are read in place by their own tolerant from_json.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
concept Record = std::is_class_v<T> && !std::is_same_v<T, std::string> &&
                 !std::is_same_v<T, engine::Color> && !IsVector<T>::value &&
                 requires(const Json& json, T& value) { from_json(json, value); };

template <typename T>
  requires Record<T>
bool ReadValue(const Json& json, T& out) {
  if (!json.is_object()) return false;
  from_json(json, out);
  return true;
}

// A list of plain values is taken whole or not at all.
template <typename T>
bool ReadValue(const Json& json, std::vector<T>& out) {
  if (!json.is_array()) return false;
  std::vector<T> values(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    if constexpr (Record<T>) {
      if (!json[i].is_object()) return false;
      from_json(json[i], values[i]);
    } else {
      if (!ReadValue(json[i], values[i])) return false;
    }
  }
  out = std::move(values);
  return true;
}

template <typename T>
void Read(const Json& object, std::string_view record, const char* key, T& value) {
  if (!object.is_object()) return;
  const auto it = object.find(key);
  if (it == object.end()) return;
  if constexpr (Record<T>) {
    if (!ReadValue(*it, value)) WarnWrongType(record, key, *it);
  } else {
    T parsed = value;
    if (ReadValue(*it, parsed)) {
      value = std::move(parsed);
    } else {
      WarnWrongType(record, key, *it);
    }
  }
}

// A list of owned records: each object entry becomes one record; any other entry is skipped
// with a warning.
template <typename T>
void ReadRecords(const Json& object, std::string_view record, const char* key,
                 std::vector<std::unique_ptr<T>>& records) {
  if (!object.is_object()) return;
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array()) {
    WarnWrongType(record, key, *it);
    return;
  }
  records.clear();
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    if (!entry.is_object()) {
      engine::Log::Warning(engine::Str("[DesignData] ", record, ".", key, "[", i, "] is a ",
                                       entry.type_name(), ", not an object; entry skipped"));
      continue;
    }
    auto item = std::make_unique<T>();
    from_json(entry, *item);
    records.push_back(std::move(item));
  }
}

}  // namespace design
