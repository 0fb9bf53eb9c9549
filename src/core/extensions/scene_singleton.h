#pragma once
#include <string>

#include "core/extensions/type_name.h"
#include "platform/base/global_state.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "platform/scene/world.h"

// Base of a behaviour that exists once and survives scene changes, made on first use.
// T is the deriving behaviour. Once an instance has been destroyed no new one is made, so
// nothing is created while the application shuts down.
template <typename T>
class SceneSingleton : public engine::Behaviour {
 public:
  // The live instance, made when there is none; none once the instance was destroyed.
  static T* Instance() {
    if (!instance && !applicationIsQuitting) Create();
    return instance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(instance); }

  static void Create() {
    static_cast<void>(signUp);  // instantiates the sign-up of this type
    if (instance) return;
    if (engine::GameObject* existing = engine::World::Get().Find(GetObjectName())) {
      instance.Reset(existing->GetComponent<T>());
      if (instance) return;
    }
    engine::GameObject* object = engine::GameObject::Create(GetObjectName());
    T* created = object->AddComponent<T>();
    instance.Reset(created);
    static_cast<SceneSingleton*>(created)->Init();
    object->SetPersistent();
  }

  static void SetParent(engine::Transform* parent) {
    if (instance) instance->transform().SetParent(parent, true);
  }

  static std::string GetName() { return WithoutNamespaces(TypeNameOf<T>()); }
  static std::string GetObjectName() { return "." + GetName(); }
  static std::string GetTag() { return "[" + GetName() + "] "; }

  static bool ApplicationIsQuitting() { return applicationIsQuitting; }

  void OnDestroy() override { OnDestroyInternal(); }

 protected:
  // Called once on an instance that Create made (not on an adopted one).
  virtual void Init() {}
  virtual void OnDestroyInternal() { applicationIsQuitting = true; }

 private:
  static inline engine::Ref<T> instance;
  static inline bool applicationIsQuitting = false;
  static inline const engine::GlobalState::SignUp signUp{[] {
    instance.Reset();
    applicationIsQuitting = false;
  }};
};
