/*
 * Holds the boot screen's shared flag and events, and puts them back to their starting state on a
 * global-state reset.
 */
#include "frontend/widgets/boot_screen.h"

#include "platform/base/global_state.h"

bool BootScreen::visible = false;
engine::Event<> BootScreen::LoaderWillHide;
engine::Event<> BootScreen::LoaderHidden;

namespace {
const engine::GlobalState::SignUp reset([] {
  BootScreen::visible = false;
  BootScreen::LoaderWillHide.Clear();
  BootScreen::LoaderHidden.Clear();
});
}  // namespace
