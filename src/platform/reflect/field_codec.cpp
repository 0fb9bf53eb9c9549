/*
 * Converts vectors, rotations and colours to and from JSON arrays of numbers. The readers parse
 * into locals and assign the target only after every component has passed, so a refused value
 * leaves the field as it was.
 */
#include "platform/reflect/field_codec.h"

#include <cstdio>

namespace engine {

bool ReadField(const Json& json, Vector2& value, LoadContext&) {
  float v[2];
  if (!detail::ReadFloats(json, v, 2)) return false;
  value = Vector2(v[0], v[1]);
  return true;
}

bool ReadField(const Json& json, Vector3& value, LoadContext&) {
  float v[3];
  if (!detail::ReadFloats(json, v, 3)) return false;
  value = Vector3(v[0], v[1], v[2]);
  return true;
}

bool ReadField(const Json& json, Vector4& value, LoadContext&) {
  float v[4];
  if (!detail::ReadFloats(json, v, 4)) return false;
  value = Vector4(v[0], v[1], v[2], v[3]);
  return true;
}

// Takes exactly three angles, so an array of four raw quaternion components is refused. Many angle
// triples describe one rotation, so the angles written back can differ from those read.
bool ReadField(const Json& json, Quaternion& value, LoadContext&) {
  float v[3];
  if (!detail::ReadFloats(json, v, 3)) return false;
  value = math::Euler(v[0], v[1], v[2]);
  return true;
}

bool ReadField(const Json& json, Color& value, LoadContext&) {
  if (json.is_string()) {
    const std::string text = json.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length test is needed because sscanf ignores whatever follows the last match. "#ff8000"
    // gives 255, 128, 0 and leaves alpha at 255, hence (1, 0.502, 0, 1).
    const bool ok = (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                    (text.size() == 9 &&
                     std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) return false;
    value = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return true;
  }
  // Alpha stays 1 for a three-number array; lengths other than 3 and 4 fail in the four-number
  // read. Components are not clamped.
  float v[4] = {1, 1, 1, 1};
  if (json.is_array() && json.size() == 3) {
    if (!detail::ReadFloats(json, v, 3)) return false;
  } else if (!detail::ReadFloats(json, v, 4)) {
    return false;
  }
  value = Color(v[0], v[1], v[2], v[3]);
  return true;
}

Json WriteField(const Vector2& value, SaveContext&) { return Json::array({value.x, value.y}); }
Json WriteField(const Vector3& value, SaveContext&) {
  return Json::array({value.x, value.y, value.z});
}
Json WriteField(const Vector4& value, SaveContext&) {
  return Json::array({value.x, value.y, value.z, value.w});
}
Json WriteField(const Quaternion& value, SaveContext&) {
  const Vector3 e = math::ToEuler(value);
  return Json::array({e.x, e.y, e.z});
}
Json WriteField(const Color& value, SaveContext&) {
  return Json::array({value.r, value.g, value.b, value.a});
}

}  // namespace engine
