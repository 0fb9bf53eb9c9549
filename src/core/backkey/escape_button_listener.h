#pragma once
#include "core/extensions/event_extensions.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Turns the platform's back key into EscapeEvent. One lives under the persistent anchor; iOS has
// no back key, so none is made there.
class EscapeButtonListener : public engine::Behaviour {
 public:
  static void DeclareType();

  static EventExtensions::EventDelegate EscapeEvent;

  static void Create();
  static bool Created() { return static_cast<bool>(listener); }

  void Update() override;

 private:
  static engine::Ref<EscapeButtonListener> listener;
};
