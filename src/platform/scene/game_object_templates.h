/*
 * Builds components and finds them by type. Each search comes down to GetComponent or
 * GetComponents, which test the object's own list with dynamic_cast, so asking for a base class
 * also finds derived components; the wider searches repeat that down children_ or up parent_.
 * Components marked destroyed are passed over while they still sit in the list.
 */
#pragma once
// Template members of GameObject and Component; included by game_object.h.
#include "platform/scene/component.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(component, true);
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole branch, the starting object included.
  if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return nullptr;
  // Depth first: the object's own component wins, then each child's whole branch in list order.
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return found;
  found = GetComponents<T>();
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  // Starts with the object itself and, unlike the downward searches, takes no notice of activity.
  for (const GameObject* object = this; object; object = object->parent_) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
