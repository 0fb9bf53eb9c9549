/*
 * Receives the engine's pause, focus and quit callbacks on one component, logs each and fires the
 * matching static event. Subscribers attach to the static events, so they need no pointer to the
 * component and can subscribe before Create has put it under the persistent anchor.
 */
#include "core/app/app_state_event_dispatcher.h"

#include "core/extensions/creation_helper.h"
#include "core/extensions/persistent_anchor.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

EventExtensions::EventDelegate AppStateEventDispatcher::WillPause;
EventExtensions::EventDelegate AppStateEventDispatcher::WillResume;
EventExtensions::EventDelegate AppStateEventDispatcher::WillLoseFocus;
EventExtensions::EventDelegate AppStateEventDispatcher::WillRegainFocus;
EventExtensions::EventDelegate AppStateEventDispatcher::WillQuit;
engine::Ref<AppStateEventDispatcher> AppStateEventDispatcher::instance;

namespace {
// The events are static, so without this their subscribers would carry over a reset of the global
// state.
const engine::GlobalState::SignUp reset([] {
  for (auto* event : {&AppStateEventDispatcher::WillPause, &AppStateEventDispatcher::WillResume,
                      &AppStateEventDispatcher::WillLoseFocus, &AppStateEventDispatcher::WillRegainFocus,
                      &AppStateEventDispatcher::WillQuit}) {
    event->Clear();
  }
});
}  // namespace

void AppStateEventDispatcher::Create() {
  // A second call keeps the existing component; two of them would fire every event twice.
  if (instance) return;
  instance.Reset(CreationHelper::SpawnScriptInstance<AppStateEventDispatcher>(PersistentAnchor::Get()));
}

void AppStateEventDispatcher::OnApplicationPause(bool paused) {
  engine::Log::Info(GetTag() + (paused ? "Will pause" : "Will resume"));
  // One callback serves both directions: true fires WillPause, false fires WillResume.
  EventExtensions::Fire(paused ? WillPause : WillResume);
}

void AppStateEventDispatcher::OnApplicationFocus(bool focused) {
  engine::Log::Info(GetTag() + (focused ? "Will regain focus" : "Will lose focus"));
  EventExtensions::Fire(focused ? WillRegainFocus : WillLoseFocus);
}

void AppStateEventDispatcher::OnApplicationQuit() {
  engine::Log::Info(GetTag() + "Will quit");
  EventExtensions::Fire(WillQuit);
}

void AppStateEventDispatcher::DeclareType() {
  engine::Reflect<AppStateEventDispatcher>("AppStateEventDispatcher").Base<engine::Behaviour>();
}
