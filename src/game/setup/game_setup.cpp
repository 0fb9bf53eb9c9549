#include "game/setup/game_setup.h"

#include "ads/consent_screens/register_types.h"
#include "ads/manager/ad_manager.h"
#include "core/app/app_state_event_dispatcher.h"
#include "core/backkey/escape_button_handler.h"
#include "core/register_types.h"
#include "core/sound/sfx_manager.h"
#include "data/data_manager.h"
#include "data/options.h"
#include "data/player_data.h"
#include "data/register_types.h"
#include "frontend/menus/register_types.h"
#include "game/setup/policy_ingame_ads.h"
#include "platform/app/register_types.h"
#include "platform/base/global_state.h"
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
  RegisterConsentScreenTypes();
}

namespace {

// Each phase runs once per process (and once per test case).
bool initialized = false;
bool lateInitialized = false;
const engine::GlobalState::SignUp reset([] { initialized = lateInitialized = false; });

}  // namespace

void HandDownStartupPhases() {
  GlobalInit::init = [] {
    if (initialized) return;
    initialized = true;
    EscapeButtonHandler::Init();
    Options::Load();
    PlayerData::Load();
    DataManager::Init();
    AdManager::Instance()->Init();
    PolicyIngameAds::InstallFor(*AdManager::Instance());
  };
  GlobalInit::lateInit = [] {
    if (lateInitialized) return;
    lateInitialized = true;
    AppStateEventDispatcher::Create();
    SFXManager::Create();
    StandardRater::Instance()->Init();
    if (Notifications* notifications = Notifications::Instance()) notifications->Init();
    // The first ad requests wait until the consent screens have been passed.
    AdManager::Instance()->StartDelayedRequests();
  };
}
