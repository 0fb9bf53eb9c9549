#pragma once
#include <memory>

#include "platform/base/lifetime.h"
#include "platform/reflect/reflected.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. It lives as long as its object, or until destroyed on
// its own; from the moment it is destroyed it reads as none through every handle.
class Component : public Reflected, public Lifetime, public std::enable_shared_from_this<Component> {
 public:
  static void DeclareType();

  Component() = default;
  ~Component() override = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool HasOwner() const { return owner_ != nullptr; }
  bool IsDestroyed() const { return !IsAlive(); }

  template <typename T>
  T* GetComponent() const;

  const TypeInfo* Type() const override;

  // The behaviour this is, if it is one: cheaper than a cast on paths run every step.
  virtual Behaviour* AsBehaviour() { return nullptr; }

  // Called at once when the component is added, or when a clone is complete.
  virtual void OnCreate() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool created_ = false;
};

}  // namespace engine
