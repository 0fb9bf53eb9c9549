#pragma once
#include <string>
#include <typeinfo>

#include "platform/reflect/type_registry.h"

// The name a type is registered under, or its demangled C++ name when it is not registered.
std::string DemangledTypeName(const std::type_info& type);

// The name without its namespaces: "Jukebox" for "game::Jukebox".
std::string WithoutNamespaces(const std::string& name);

template <typename T>
std::string TypeNameOf() {
  if (const engine::TypeInfo* info = engine::TypeRegistry::Get().Find<T>()) return info->Name();
  return DemangledTypeName(typeid(T));
}
