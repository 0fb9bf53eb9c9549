#pragma once
#include <cstddef>
#include <string>

#include "platform/reflect/field_codec.h"

namespace engine {

template <typename E>
struct EnumName {
  E value;
  const char* name;
};

// Reads an enum field written as its name ("MiddleCenter") or its number; false for anything
// else, so that a misspelt name is reported rather than read as the first value.
template <typename E, size_t N>
bool ReadEnumField(const Json& json, E& value, const EnumName<E> (&names)[N]) {
  for (const EnumName<E>& entry : names) {
    const bool match = json.is_string() ? json.get<std::string>() == entry.name
                       : json.is_number_integer()
                           ? json.get<long long>() == static_cast<long long>(entry.value)
                           : false;
    if (match) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

template <typename E, size_t N>
Json WriteEnumField(E value, const EnumName<E> (&names)[N]) {
  for (const EnumName<E>& entry : names) {
    if (entry.value == value) return entry.name;
  }
  return static_cast<long long>(value);
}

}  // namespace engine
