/*
 * Stores the two start-up callbacks, empty at first and emptied again by the global-state reset.
 */
#include "racing/race/global_init.h"

#include "platform/base/global_state.h"

std::function<void()> GlobalInit::init;
std::function<void()> GlobalInit::lateInit;

namespace {
const engine::GlobalState::SignUp reset([] {
  GlobalInit::init = nullptr;
  GlobalInit::lateInit = nullptr;
});
}  // namespace
