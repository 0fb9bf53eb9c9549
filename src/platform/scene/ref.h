#pragma once
#include <memory>
#include <string>

#include "platform/reflect/field_codec.h"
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
  const std::string path = json.get<std::string>();
  GameObject* object = context.ResolveObject(path);
  if (!object) {
    context.Error("no object at path \"" + path + "\"");
    return false;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    value.Reset(object);
  } else if constexpr (std::is_same_v<T, Transform>) {
    static_assert(!std::is_same_v<T, Transform>, "reference the GameObject instead");
  } else {
    T* component = object->GetComponent<T>();
    if (!component) {
      context.Error("the object at \"" + path + "\" has no component of the field's type");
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
  return path;
}

}  // namespace engine
