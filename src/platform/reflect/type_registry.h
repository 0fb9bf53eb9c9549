#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/field_codec.h"
#include "platform/reflect/reflected.h"
#include "platform/schedule/routine.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::function<bool(Reflected&, const Json&, LoadContext&)> read;
  std::function<Json(const Reflected&, SaveContext&)> write;
  // Run by loaders once the whole tree is read: a description of what is wrong with the
  // value, or empty. Only some fields have one.
  std::function<std::string(const Reflected&)> check;
};

// A member function's identity, so that a method pointer can be turned back into its name.
struct MethodId {
  std::type_index type = typeid(void);
  unsigned char bytes[2 * sizeof(void*)] = {};
  template <typename M>
  static MethodId Of(M method) {
    static_assert(sizeof(M) <= sizeof(MethodId::bytes));
    MethodId id;
    id.type = typeid(M);
    std::memcpy(id.bytes, &method, sizeof(M));
    return id;
  }
  bool operator==(const MethodId& o) const {
    return type == o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
  }
};

struct MethodInfo {
  std::string name;
  MethodId id;
  // Exactly one of these is set.
  std::function<void(Reflected&)> call;
  std::function<Routine(Reflected&)> routine;
};

// Empty when `object`'s type has a method or routine of that name, else what is missing.
std::string MissingMethod(const Reflected& object, const std::string& method);

class TypeInfo {
 public:
  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool IsA(const TypeInfo* other) const;
  bool CanCreate() const { return static_cast<bool>(factory_); }
  std::shared_ptr<Reflected> Create() const { return factory_ ? factory_() : nullptr; }

  // Own fields first declared by the most basic type.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const MethodInfo* FindMethod(const MethodId& id) const;

 private:
  template <typename T>
  friend class TypeBuilder;
  friend class TypeRegistry;
  std::string name_;
  std::type_index type_ = typeid(void);
  const TypeInfo* base_ = nullptr;
  std::function<std::shared_ptr<Reflected>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

// Declares a type's fields and callable methods: Reflect<Timer>("Timer").Base<Behaviour>()
//   .Field("clock", &Timer::clock).Method("Tick", &Timer::Tick).Routine("Run", &Timer::Run);
// Each type does so next to itself, in a static DeclareType() of its own source file; the
// registration of its folder calls them one line per type, a base before the types on it.
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename B>
  TypeBuilder& Base();

  template <typename F>
  TypeBuilder& Field(std::string name, F T::*member) {
    if (HasOwn(name)) return *this;
    info_.fields_.push_back(FieldInfo{
        name,
        [member](Reflected& object, const Json& json, LoadContext& context) {
          return ReadField(json, static_cast<T&>(object).*member, context);
        },
        [member](const Reflected& object, SaveContext& context) {
          return WriteField(static_cast<const T&>(object).*member, context);
        },
        nullptr});
    return *this;
  }

  // A text field naming a method of the object held by the handle field `target` (a button's
  // target and the method it calls); loading reports a name the target's type lacks.
  template <typename H>
  TypeBuilder& MethodNameField(std::string name, std::string T::*member, H T::*target) {
    Field(name, member);
    for (FieldInfo& field : info_.fields_) {
      if (field.name != name) continue;
      field.check = [member, target](const Reflected& object) -> std::string {
        const T& self = static_cast<const T&>(object);
        const std::string& method = self.*member;
        const auto* holder = (self.*target).Get();
        if (method.empty() || !holder) return {};
        const Reflected& reflected = *holder;
        return MissingMethod(reflected, method);
      };
    }
    return *this;
  }

  template <typename C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    if (HasOwn(name)) return *this;
    MethodInfo info{std::move(name), MethodId::Of(method), nullptr, nullptr};
    info.call = [method](Reflected& object) { (static_cast<T&>(object).*method)(); };
    info_.methods_.push_back(std::move(info));
    return *this;
  }

  template <typename C>
  TypeBuilder& Routine(std::string name, engine::Routine (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    if (HasOwn(name)) return *this;
    MethodInfo info{std::move(name), MethodId::Of(method), nullptr, nullptr};
    info.routine = [method](Reflected& object) { return (static_cast<T&>(object).*method)(); };
    info_.methods_.push_back(std::move(info));
    return *this;
  }

 private:
  bool HasOwn(const std::string& name) const {
    for (const FieldInfo& f : info_.fields_) {
      if (f.name == name) return true;
    }
    for (const MethodInfo& m : info_.methods_) {
      if (m.name == name) return true;
    }
    return false;
  }
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <typename T>
  TypeBuilder<T> Register(std::string name) {
    TypeInfo& info = Add(std::move(name), typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info.factory_ = [] { return std::shared_ptr<Reflected>(std::make_shared<T>()); };
    }
    return TypeBuilder<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <typename T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }

  // The registered name of a method pointer of T (or of one of its bases); empty when unknown.
  template <typename C, typename R>
  std::string NameOf(const TypeInfo* type, R (C::*method)()) const {
    const MethodInfo* info = type ? type->FindMethod(MethodId::Of(method)) : nullptr;
    return info ? info->name : std::string();
  }

 private:
  TypeInfo& Add(std::string name, std::type_index type);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Logs that a type was declared before its base.
void ReportMissingBase(const std::string& typeName);

template <typename T>
TypeBuilder<T> Reflect(std::string name) {
  return TypeRegistry::Get().Register<T>(std::move(name));
}

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  info_.base_ = TypeRegistry::Get().Find<B>();
  if (!info_.base_) ReportMissingBase(info_.Name());
  return *this;
}

}  // namespace engine
