/*
 * Polls the back key each frame and fires EscapeEvent on the frame it goes down. Create makes the
 * component on an object of its own under the persistent anchor.
 */
#include "core/backkey/escape_button_listener.h"

#include "core/extensions/persistent_anchor.h"
#include "platform/base/global_state.h"
#include "platform/base/runtime_platform.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

EventExtensions::EventDelegate EscapeButtonListener::EscapeEvent;
engine::Ref<EscapeButtonListener> EscapeButtonListener::listener;

namespace {
const engine::GlobalState::SignUp reset([] {
  // This drops EscapeButtonHandler's subscription too, so its Init has to run again after a reset.
  EscapeButtonListener::EscapeEvent.Clear();
});
}  // namespace

void EscapeButtonListener::Create() {
  // An existing listener is kept, since two would fire the event twice for one press.
  if (listener || engine::Platform::Current() == engine::RuntimePlatform::IOS) return;
  engine::GameObject* object = engine::GameObject::Create("EscapeListener");
  object->transform().SetParent(PersistentAnchor::Get(), true);
  listener.Reset(object->AddComponent<EscapeButtonListener>());
}

void EscapeButtonListener::Update() {
  if (engine::Input::BackKeyDown()) EventExtensions::Fire(EscapeEvent);
}

void EscapeButtonListener::DeclareType() {

  engine::Reflect<EscapeButtonListener>("EscapeButtonListener").Base<engine::Behaviour>();
}
