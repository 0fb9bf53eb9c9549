#pragma once
#include "platform/scene/game_object.h"

class SceneObjectExtensions {
 public:
  // The object's live component T, added when it has none.
  template <typename T>
  static T* GetOrAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }

  // Deactivates and reactivates the object, so its components run their enable callbacks again.
  static void ForceRefresh(engine::GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
  }
};
