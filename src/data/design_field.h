#pragma once
#include <type_traits>

#include "data/design_json.h"
#include "platform/reflect/field_codec.h"

// Design records and named enumerations as component fields. They are read as tolerantly as
// the rest of the design data. A record is written as null, which reads back as "keep what
// it holds": the records are authored, never saved through a scene.
template <typename T>
  requires design::Record<T>
bool ReadField(const engine::Json& json, T& value, engine::LoadContext& context) {
  if (json.is_null()) return true;
  if (!json.is_object()) {
    context.Error("a design record must be a JSON object");
    return false;
  }
  from_json(json, value);
  return true;
}

template <typename T>
  requires design::Record<T>
engine::Json WriteField(const T&, engine::SaveContext&) {
  return nullptr;
}

template <typename E>
  requires std::is_enum_v<E> && requires(E e) { EnumEntries(e); }
bool ReadField(const engine::Json& json, E& value, engine::LoadContext& context) {
  return design::ReadValue(json, value);
}

template <typename E>
  requires std::is_enum_v<E> && requires(E e) { EnumEntries(e); }
engine::Json WriteField(const E& value, engine::SaveContext&) {
  return EnumName(value);
}
