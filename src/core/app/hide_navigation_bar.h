#pragma once
#include <memory>

#include "platform/bridge/java_class.h"
#include "platform/scene/behaviour.h"

// Keeps Android's system navigation bar hidden through the maker's small plug-in, also after the
// app comes back from the background.
class HideNavigationBar : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* kPluginClass = "com.vx.hidenavigationbar.EnginePlugin";

  void Start() override;
  void Hide();
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  std::unique_ptr<engine::JavaClass> androidClass;
};
