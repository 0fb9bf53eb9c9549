/*
 * Defines the shared ads settings record and registers a reset that restores its defaults.
 */
#include "ads/parameters/ad_parameters.h"

#include "platform/base/global_state.h"

AdParameters AdParameters::current;

namespace {
const engine::GlobalState::SignUp reset([] {
  AdParameters::current = AdParameters{};
});
}  // namespace
