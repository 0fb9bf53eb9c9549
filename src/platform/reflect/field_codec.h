#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/vector_math.h"

namespace engine {

using Json = nlohmann::json;

class GameObject;

// What reading a field needs beyond its JSON: where it came from, a place for errors and the
// objects of the tree being loaded, for references by path.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual std::string_view Source() const = 0;
  virtual void Error(std::string message) = 0;
  // The object at `path` inside the tree being loaded; nullptr when there is none.
  virtual GameObject* ResolveObject(std::string_view path) = 0;
};

// What writing a field needs: paths of referenced objects relative to the tree being written.
class SaveContext {
 public:
  virtual ~SaveContext() = default;
  // The path of `object` inside the tree; empty when it lies outside.
  virtual std::string PathOf(const GameObject* object) = 0;
};

// Field reading and writing. Other layers add overloads for their own field types (object
// references, resources) in namespace engine, found by argument-dependent lookup.
template <typename T>
bool ReadField(const Json& json, T& value, LoadContext& context);
template <typename T>
Json WriteField(const T& value, SaveContext& context);

namespace detail {
template <typename T, typename = void>
struct HasJsonFrom : std::false_type {};
template <typename T>
struct HasJsonFrom<T, std::void_t<decltype(std::declval<const Json&>().template get<T>())>>
    : std::true_type {};

// A number that fits a float; the conversion of a larger one is undefined.
inline bool ReadFloat(const Json& json, float& out) {
  if (!json.is_number()) return false;
  const double d = json.get<double>();
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

inline bool ReadFloats(const Json& json, float* out, size_t count) {
  if (!json.is_array() || json.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!ReadFloat(json[i], out[i])) return false;
  }
  return true;
}

// A whole number that fits T: a value out of range is refused, not wrapped.
template <typename T>
bool ReadInteger(const Json& json, T& out) {
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    if (!std::in_range<T>(v)) return false;
    out = static_cast<T>(v);
    return true;
  }
  if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    if (!std::in_range<T>(v)) return false;
    out = static_cast<T>(v);
    return true;
  }
  if (!json.is_number_float()) return false;
  const double d = json.get<double>();
  if (!(std::fabs(d) < 9.0e18) || std::trunc(d) != d) return false;
  const auto whole = static_cast<int64_t>(d);
  if (!std::in_range<T>(whole)) return false;
  out = static_cast<T>(whole);
  return true;
}
}  // namespace detail

bool ReadField(const Json& json, Vector2& value, LoadContext& context);
bool ReadField(const Json& json, Vector3& value, LoadContext& context);
bool ReadField(const Json& json, Vector4& value, LoadContext& context);
// A rotation is written as Euler angles [x, y, z] in degrees.
bool ReadField(const Json& json, Quaternion& value, LoadContext& context);
// A colour is [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
bool ReadField(const Json& json, Color& value, LoadContext& context);
Json WriteField(const Vector2& value, SaveContext& context);
Json WriteField(const Vector3& value, SaveContext& context);
Json WriteField(const Vector4& value, SaveContext& context);
Json WriteField(const Quaternion& value, SaveContext& context);
Json WriteField(const Color& value, SaveContext& context);

template <typename T>
bool ReadField(const Json& json, std::vector<T>& value, LoadContext& context) {
  if (!json.is_array()) return false;
  std::vector<T> result(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    if (!ReadField(json[i], result[i], context)) {
      context.Error("element " + std::to_string(i) + " has the wrong type");
      return false;
    }
  }
  value = std::move(result);
  return true;
}

template <typename T>
Json WriteField(const std::vector<T>& value, SaveContext& context) {
  Json out = Json::array();
  for (const T& item : value) out.push_back(WriteField(item, context));
  return out;
}

template <typename T>
bool ReadField(const Json& json, T& value, LoadContext& context) {
  if constexpr (std::is_same_v<T, bool>) {
    if (json.is_boolean()) {
      value = json.get<bool>();
      return true;
    }
    if (json.is_number_integer()) {
      value = json.get<int>() != 0;
      return true;
    }
    return false;
  } else if constexpr (std::is_enum_v<T>) {
    if (json.is_number_integer()) {
      value = static_cast<T>(json.get<std::underlying_type_t<T>>());
      return true;
    }
    try {
      value = json.get<T>();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  } else if constexpr (std::is_integral_v<T>) {
    return detail::ReadInteger(json, value);
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::ReadFloat(json, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    value = json.get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return true;
  } else if constexpr (detail::HasJsonFrom<T>::value) {
    try {
      value = json.get<T>();
      return true;
    } catch (const std::exception& e) {
      context.Error(e.what());
      return false;
    }
  } else {
    static_assert(sizeof(T) == 0, "no ReadField for this field type");
    return false;
  }
}

template <typename T>
Json WriteField(const T& value, SaveContext& context) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    return Json(value);
  }
}

}  // namespace engine
