/*
 * Keeps the launch count in the key-value store and the race counters in static fields. AddSession
 * raises and saves the stored count, guarded by a flag for this launch, while Session refreshes
 * the copy in memory from the store.
 */
#include "core/app/session_info.h"

#include <climits>

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace {
constexpr const char* kSessionKey = "GameSession";
}

int SessionInfo::session = 0;
bool SessionInfo::sessionIncremented = false;
int SessionInfo::gameCounter = 0;
int SessionInfo::gameBalance = 0;
int SessionInfo::wonInARow = 0;
int SessionInfo::timesViewedVideoAd = 0;

namespace {
const engine::GlobalState::SignUp reset([] {
  SessionInfo::Reset();
});
}  // namespace

int SessionInfo::AddSession(bool force) {
  // A repeated call without force returns the count held in memory and leaves the store alone.
  if (sessionIncremented && !force) {
    engine::Log::Warning("Cannot increment session");
    return session;
  }
  engine::KeyValueStore& store = engine::Store::Get();
  const int stored = store.GetInt(kSessionKey, 0);
  // Stays at the top once reached rather than wrapping.
  session = stored == INT_MAX ? INT_MAX : stored + 1;
  store.SetInt(kSessionKey, session);
  // A failed save is only logged: the launch still counts as done and the raised number is
  // returned.
  if (!store.Save()) engine::Log::Error("[SessionInfo] Could not save the launch count");
  sessionIncremented = true;
  return session;
}

int SessionInfo::Session() {
  session = engine::Store::Get().GetInt(kSessionKey, 0);
  return session;
}

int SessionInfo::AddGameCount() { return ++gameCounter; }

int SessionInfo::AddGameBalance() {
  ++wonInARow;
  return ++gameBalance;
}

// Win, win, loss leaves a balance of 1 and a streak of 0. A further loss gives 0, and one more
// stays at 0.
int SessionInfo::RemoveGameBalance() {
  wonInARow = 0;
  if (--gameBalance < 0) gameBalance = 0;
  return gameBalance;
}

int SessionInfo::AddVideoAdView() { return ++timesViewedVideoAd; }

// The stored launch count is not touched; with the flag down, the next AddSession raises it again.
void SessionInfo::Reset() {
  session = 0;
  sessionIncremented = false;
  gameCounter = 0;
  gameBalance = 0;
  wonInARow = 0;
  timesViewedVideoAd = 0;
}
