/*
 * Starts the menu's input gate open and registers with the engine's global state a function that
 * opens it again.
 */
#include "frontend/widgets/menu_input_gate.h"

#include "platform/base/global_state.h"

bool MenuInputGate::open = true;

namespace {
const engine::GlobalState::SignUp reset([] { MenuInputGate::open = true; });
}  // namespace
