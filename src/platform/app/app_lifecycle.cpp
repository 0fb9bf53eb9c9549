/*
 * Holds the focus, pause and quit flags and passes each real change on to World, setting the flag
 * before the broadcast so that callbacks already read the new state.
 */
#include "platform/app/app_lifecycle.h"

#include "platform/base/global_state.h"
#include "platform/scene/world.h"

namespace engine {

AppLifecycle& AppLifecycle::Get() {
  static AppLifecycle lifecycle;
  return lifecycle;
}

void AppLifecycle::FocusChanged(bool focused) {
  if (focused == focused_) return;
  // The two methods call each other one level deep at most: this call passes false, which skips
  // the call back.
  if (focused && paused_) PauseChanged(false);
  focused_ = focused;
  World::Get().BroadcastApplicationFocus(focused);
}

void AppLifecycle::PauseChanged(bool paused) {
  if (paused == paused_) return;
  if (paused && focused_) FocusChanged(false);
  paused_ = paused;
  World::Get().BroadcastApplicationPause(paused);
}

void AppLifecycle::QuitRequested() {
  if (quit_) return;
  quit_ = true;
  World::Get().BroadcastApplicationQuit();
}

void AppLifecycle::Reset() {
  focused_ = true;
  paused_ = false;
  quit_ = false;
}

namespace {
const GlobalState::SignUp reset([] {
  AppLifecycle::Get().Reset();
});
}  // namespace

}  // namespace engine
