/*
 * Keeps one TypeInfo per C++ type and finds it by type or by name. Lookups inside a TypeInfo start
 * at the type itself and follow the base links upwards, so a derived declaration hides a base one
 * of the same name. Those links are set during registration, which is why a base has to be
 * registered first.
 */
#include "platform/reflect/type_registry.h"

#include "platform/base/log.h"

namespace engine {

// A type is also its own kind. A null argument gives false, because the loop ends before null is
// ever compared.
bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (t == other) return true;
  }
  return false;
}

// The recursion puts base fields first. The pointers lead into each type's own vector, so
// declaring further fields on a type can invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> fields;
  if (base_) fields = base_->AllFields();
  for (const FieldInfo& field : fields_) fields.push_back(&field);
  return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const FieldInfo& field : t->fields_) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const MethodInfo& method : t->methods_) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

// The id covers the pointer's type as well as its bytes, so equal bytes from methods of different
// classes do not match.
const MethodInfo* TypeInfo::FindMethod(const MethodId& id) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const MethodInfo& method : t->methods_) {
      if (method.id == id) return &method;
    }
  }
  return nullptr;
}

void ReportMissingBase(const std::string& typeName) {
  Log::Error(Str("[Reflect] The base of ", typeName, " is not registered yet; register it first"));
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

// The type is the key: registering it a second time returns the first entry and ignores the new
// name.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  auto found = byType_.find(type);
  if (found != byType_.end()) {
    // Registering again adds nothing that is there already, so pointers into the type stay valid.
    return *found->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name_ = name;
  info->type_ = type;
  // The reference is taken before the move empties the pointer. It stays valid as the list grows,
  // because the entry itself lives on the heap.
  TypeInfo& ref = *info;
  types_.push_back(std::move(info));
  byType_[type] = &ref;
  // The first type keeps the name; the second is still declared, but not found by name.
  if (!byName_.emplace(name, &ref).second) {
    Log::Error(Str("[Reflect] Two types registered under the name ", name,
                   "; the second is not found by it"));
  }
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::string MissingMethod(const Reflected& object, const std::string& method) {
  const TypeInfo* type = object.Type();
  if (type && type->FindMethod(method)) return {};
  return Str("no method named \"", method, "\" on ", type ? type->Name() : "an unregistered type");
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
