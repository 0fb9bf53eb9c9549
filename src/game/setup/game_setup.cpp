#include "game/setup/game_setup.h"

#include "core/app/app_state_event_dispatcher.h"
#include "core/backkey/escape_button_handler.h"
#include "core/register_types.h"
#include "core/sound/sfx_manager.h"
#include "data/data_manager.h"
#include "data/options.h"
#include "data/player_data.h"
#include "data/register_types.h"
#include "frontend/menus/register_types.h"
#include "platform/app/register_types.h"
#include "platform/render/register_types.h"
#include "racing/race/global_init.h"
#include "racing/race/register_types.h"
#include "racing/vehicle/register_types.h"
#include "services/notifications/notifications.h"
#include "services/notifications/register_types.h"
#include "services/rater/register_types.h"
#include "services/rater/standard_rater.h"

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
  RegisterFrontendMenuTypes();
  RegisterNotificationTypes();
  RegisterRaterTypes();
}

void HandDownStartupPhases() {
  GlobalInit::init = [] {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    EscapeButtonHandler::Init();
    Options::Load();
    PlayerData::Load();
    DataManager::Init();
  };
  GlobalInit::lateInit = [] {
    static bool lateInitialized = false;
    if (lateInitialized) return;
    lateInitialized = true;
    AppStateEventDispatcher::Create();
    SFXManager::Create();
    StandardRater::Instance()->Init();
    if (Notifications* notifications = Notifications::Instance()) notifications->Init();
  };
}
