#pragma once
#include <string>

#include "core/extensions/event_extensions.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Turns the application's pause, focus and quit notices into static events.
class AppStateEventDispatcher : public engine::Behaviour {
 public:
  static void DeclareType();

  static EventExtensions::EventDelegate WillPause;
  static EventExtensions::EventDelegate WillResume;
  static EventExtensions::EventDelegate WillLoseFocus;
  static EventExtensions::EventDelegate WillRegainFocus;
  static EventExtensions::EventDelegate WillQuit;

  // Once per process, under the persistent anchor.
  static void Create();
  static AppStateEventDispatcher* Instance() { return instance.Get(); }
  static std::string GetTag() { return "[AppStateDispatcher] "; }

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  static engine::Ref<AppStateEventDispatcher> instance;
};
