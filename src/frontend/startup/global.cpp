/*
 * Runs the two start-up phases, each behind its own flag. The flag is set before the work starts,
 * so a call made from within a phase returns at once.
 */
#include "frontend/startup/global.h"

#include "core/app/app_state_event_dispatcher.h"
#include "core/backkey/escape_button_handler.h"
#include "core/sound/sfx_manager.h"
#include "data/data_manager.h"
#include "data/options.h"
#include "data/player_data.h"
#include "platform/base/global_state.h"
#include "services/notifications/notifications.h"
#include "services/rater/standard_rater.h"

struct GlobalReset {
  static void Run() { Global::initialized = Global::lateInitialized = false; }
};

namespace {
// Clears both flags when the global state is reset, so the phases can run again.
const engine::GlobalState::SignUp reset(&GlobalReset::Run);
}  // namespace

void Global::Init() {
  if (initialized) return;
  initialized = true;
  EscapeButtonHandler::Init();
  Options::Load();
  PlayerData::Load();
  DataManager::Init();
}

void Global::LateInit() {
  if (lateInitialized) return;
  lateInitialized = true;
  AppStateEventDispatcher::Create();
  SFXManager::Create();
  StandardRater::Instance()->Init();
  // Notifications may have no instance, and the step is then left out.
  if (Notifications* notifications = Notifications::Instance()) notifications->Init();
}
