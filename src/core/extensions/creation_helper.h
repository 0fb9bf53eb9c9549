#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/extensions/type_name.h"
#include "platform/math/vector_math.h"
#include "platform/resources/object_template.h"
#include "platform/scene/game_object.h"

// Objects made from resource templates, handing back the component the caller wants. A path
// that names no template, or a clone without the asked component, logs an error naming it and
// gives none.
class CreationHelper {
 public:
  using Template = engine::ObjectTemplate;

  // At world `position`, keeping the template's rotation.
  template <typename T>
  static T* Spawn(std::string_view path, const engine::Vector3& position) {
    auto loaded = Load(path);
    return loaded ? Spawn<T>(*loaded, position) : nullptr;
  }
  template <typename T>
  static T* Spawn(const Template& objectTemplate, const engine::Vector3& position) {
    return ComponentOf<T>(SpawnAt(objectTemplate, position), objectTemplate);
  }
  // With the spawn point's world position and rotation.
  template <typename T>
  static T* Spawn(std::string_view path, const engine::Transform& spawnPoint) {
    auto loaded = Load(path);
    return loaded ? Spawn<T>(*loaded, spawnPoint) : nullptr;
  }
  template <typename T>
  static T* Spawn(const Template& objectTemplate, const engine::Transform& spawnPoint) {
    return ComponentOf<T>(SpawnAt(objectTemplate, spawnPoint), objectTemplate);
  }

  // Under `anchor` (keeping the clone's world orientation and scale) at `localPosition`; at the
  // scene root, with the position taken as world position, when there is no anchor.
  static engine::GameObject* SpawnLocal(std::string_view path, engine::Transform* anchor,
                                        const engine::Vector3& localPosition);
  static engine::GameObject* SpawnLocal(const Template& objectTemplate, engine::Transform* anchor,
                                        const engine::Vector3& localPosition);
  template <typename T>
  static T* SpawnLocal(std::string_view path, engine::Transform* anchor,
                       const engine::Vector3& localPosition) {
    auto loaded = Load(path);
    return loaded ? SpawnLocal<T>(*loaded, anchor, localPosition) : nullptr;
  }
  template <typename T>
  static T* SpawnLocal(const Template& objectTemplate, engine::Transform* anchor,
                       const engine::Vector3& localPosition) {
    return ComponentOf<T>(SpawnLocal(objectTemplate, anchor, localPosition), objectTemplate);
  }

  // An empty object named after T, under `anchor` (a root object without one), carrying a new T.
  template <typename T>
  static T* SpawnScriptInstance(engine::Transform* anchor) {
    engine::GameObject* object = engine::GameObject::Create(TypeNameOf<T>());
    if (anchor) object->transform().SetParent(anchor, true);
    return object->AddComponent<T>();
  }

 private:
  static std::shared_ptr<Template> Load(std::string_view path);
  static engine::GameObject* SpawnAt(const Template& objectTemplate, const engine::Vector3& position);
  static engine::GameObject* SpawnAt(const Template& objectTemplate, const engine::Transform& spawnPoint);
  static void ReportMissingComponent(const Template& objectTemplate, const std::string& typeName);

  template <typename T>
  static T* ComponentOf(engine::GameObject* clone, const Template& objectTemplate) {
    if (!clone) return nullptr;
    T* component = clone->GetComponent<T>();
    if (!component) ReportMissingComponent(objectTemplate, TypeNameOf<T>());
    return component;
  }
};
