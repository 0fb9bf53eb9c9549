#pragma once
#include "platform/scene/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// A spare full-screen overlay made from the resource template "AdLoader", kept under the
// persistent anchor and switched off until shown.
class LoaderAdHack {
 public:
  static constexpr const char* templatePath = "AdLoader";

  static void Create();
  static void Show();
  static void Hide();
  static engine::GameObject* Overlay() { return loaderObj.Get(); }

 private:
  static inline engine::Ref<engine::GameObject> loaderObj;
  friend struct LoaderAdHackReset;
};
