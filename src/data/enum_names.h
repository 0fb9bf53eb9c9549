#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Each game enumeration lists its values with their names once, next to its declaration:
//   inline constexpr EnumEntry<CarModel> kCarModelNames[] = {{CarModel::Test, "Test"}, ...};
//   inline std::span<const EnumEntry<CarModel>> EnumEntries(CarModel) { return kCarModelNames; }
// so that logs print "Car3" and design data may name values.
template <typename E>
struct EnumEntry {
  E value;
  const char* name;
};

template <typename E>
bool IsDefinedEnum(E value) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.value == value) return true;
  }
  return false;
}

// The value's name; its number when it has none.
template <typename E>
std::string EnumName(E value) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.value == value) return entry.name;
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries(E{})) {
    if (name == entry.name) return entry.value;
  }
  return std::nullopt;
}

// A stored number that names a defined value.
template <typename E>
std::optional<E> EnumFromNumber(long long number) {
  for (const auto& entry : EnumEntries(E{})) {
    if (static_cast<long long>(entry.value) == number) return entry.value;
  }
  return std::nullopt;
}
