#pragma once
#include <memory>
#include <string>

#include "platform/reflect/field_codec.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

// A weak handle to a scene object or component: reads as none once it is destroyed, from the
// moment Destroy is called, never dangling.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }

  void Reset(T* object = nullptr) {
    if (!object) {
      ptr_.reset();
      raw_ = nullptr;
      return;
    }
    ptr_ = object->weak_from_this();
    raw_ = object;
  }

  T* Get() const {
    if (!raw_ || ptr_.expired() || !raw_->IsAlive()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  std::weak_ptr<const void> ptr_;
  T* raw_ = nullptr;
};

// In JSON a reference is the path of an object inside the tree being loaded ("" or null:
// none; "." the tree's root); a component reference takes that object's component.
template <typename T>
bool ReadField(const Json& json, Ref<T>& value, LoadContext& context) {
  if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) {
    value.Reset();
    return true;
  }
  if (!json.is_string()) return false;
  // "Path/To/Object" or "Path/To/Object#TypeName" to pick one component among several.
  const std::string text = json.get<std::string>();
  size_t hash = text.rfind('#');
  // Loader-made paths start with '#' themselves ("#ext:0"); a type name has no ':' or '/'.
  if (hash == 0 || (hash != std::string::npos && text.find_first_of(":/", hash) != std::string::npos)) {
    hash = std::string::npos;
  }
  const std::string path = text.substr(0, hash);
  const std::string typeName = hash == std::string::npos ? std::string() : text.substr(hash + 1);
  GameObject* object = context.ResolveObject(path.empty() ? "." : path);
  if (!object) {
    context.Error("no object at path \"" + path + "\"");
    return false;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    value.Reset(object);
  } else {
    const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Get().Find(typeName);
    if (!typeName.empty() && !wanted) {
      context.Error("unknown component type \"" + typeName + "\"");
      return false;
    }
    T* component = nullptr;
    for (const auto& candidate : object->Components()) {
      if (candidate->IsDestroyed()) continue;
      auto* typed = dynamic_cast<T*>(candidate.get());
      if (!typed) continue;
      if (wanted && !(candidate->Type() && candidate->Type()->IsA(wanted))) continue;
      component = typed;
      break;
    }
    if (!component) {
      context.Error("the object at \"" + path + "\" has no component of the " +
                    (typeName.empty() ? std::string("field's type") : "type " + typeName));
      return false;
    }
    value.Reset(component);
  }
  return true;
}

template <typename T>
Json WriteField(const Ref<T>& value, SaveContext& context) {
  T* target = value.Get();
  if (!target) return nullptr;
  const GameObject* object;
  if constexpr (std::is_same_v<T, GameObject>) {
    object = target;
  } else {
    object = &target->gameObject();
  }
  const std::string path = context.PathOf(object);
  if (path.empty()) return nullptr;
  if constexpr (!std::is_same_v<T, GameObject>) {
    if (const TypeInfo* type = target->Type()) return path + "#" + type->Name();
  }
  return path;
}

}  // namespace engine
