/*
 * Tracks the newest session in one pointer, set on construction.
 */
#include "racing/session/race_session.h"

#include "platform/base/global_state.h"

namespace {
RaceSession* current = nullptr;
const engine::GlobalState::SignUp reset([] { current = nullptr; });
}  // namespace

RaceSession* RaceSession::Current() { return current; }

RaceSession::RaceSession() { current = this; }

RaceSession::~RaceSession() {
  // A newer session may have taken the pointer already and must keep it.
  if (current == this) current = nullptr;
}
