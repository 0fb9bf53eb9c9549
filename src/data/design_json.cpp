/*
 * Converts single JSON values into plain C++ types and reports by its result whether the value
 * fitted. The overloads write `out` after their checks have passed, so a refused value leaves the
 * caller's default in place. design::Read in the header calls them and logs a refusal through
 * WarnWrongType.
 */
#include "data/design_json.h"

#include <cctype>

namespace design {
namespace {

// Reads two characters from `at`, so the caller must have checked the length. "ff" gives 255 / 255
// = 1 and "80" gives 128 / 255, about 0.5.
bool HexByte(std::string_view text, size_t at, float& out) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  const int hi = digit(text[at]);
  const int lo = digit(text[at + 1]);
  if (hi < 0 || lo < 0) return false;
  out = static_cast<float>(hi * 16 + lo) / 255.0f;
  return true;
}

}  // namespace

bool ReadValue(const Json& json, bool& out) {
  if (!json.is_boolean()) return false;
  out = json.get<bool>();
  return true;
}

bool ReadValue(const Json& json, int& out) {
  if (json.is_number_integer()) {
    if (json.is_number_unsigned()) {
      // Read as unsigned because 18446744073709551615 would turn into -1 in a signed read and pass
      // the range check.
      const auto value = json.get<unsigned long long>();
      if (value > static_cast<unsigned long long>(INT_MAX)) return false;
      out = static_cast<int>(value);
      return true;
    }
    const auto value = json.get<long long>();
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
  }
  if (json.is_number_float()) {
    const double value = json.get<double>();
    // Whole floats are accepted, so 3.0 reads as 3 while 3.5 is refused. The range is tested
    // before the cast, which is undefined for a double that int cannot hold.
    if (!std::isfinite(value) || value != std::floor(value) || value < INT_MIN || value > INT_MAX) {
      return false;
    }
    out = static_cast<int>(value);
    return true;
  }
  return false;
}

bool ReadValue(const Json& json, float& out) {
  if (!json.is_number()) return false;
  const double value = json.get<double>();
  // Tested after narrowing: 1e300 is finite as a double but not as a float.
  if (!std::isfinite(static_cast<float>(value))) return false;
  out = static_cast<float>(value);
  return true;
}

bool ReadValue(const Json& json, std::string& out) {
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}

bool ReadValue(const Json& json, engine::Color& out) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Filled in a local, so a bad digit pair halfway through does not leave `out` half changed.
    engine::Color color;
    if (!HexByte(text, 1, color.r) || !HexByte(text, 3, color.g) || !HexByte(text, 5, color.b)) {
      return false;
    }
    if (text.size() == 9 && !HexByte(text, 7, color.a)) return false;
    out = color;
    return true;
  }
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    // The fourth entry stays 1 for a three-number array, which makes the colour opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < json.size(); ++i) {
      if (!ReadValue(json[i], channels[i])) return false;
    }
    out = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  return false;
}

void WarnWrongType(std::string_view record, std::string_view key, const Json& json) {
  engine::Log::Warning(engine::Str("[DesignData] ", record, ".", key, " has a value of the wrong type (",
                                   json.type_name(), "); default kept"));
}

}  // namespace design
