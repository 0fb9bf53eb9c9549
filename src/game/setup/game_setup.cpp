/*
 * Brings the game's subsystems up before a scene runs, in three separate steps for the caller:
 * declaring types, hooking the ad manager to the menus, and running both start-up phases around
 * the ad manager's own set-up.
 */
#include "game/setup/game_setup.h"

#include "ads/consent_screens/register_types.h"
#include "ads/manager/ad_manager.h"
#include "core/register_types.h"
#include "data/register_types.h"
#include "frontend/menus/register_types.h"
#include "frontend/startup/global.h"
#include "frontend/startup/register_types.h"
#include "game/setup/policy_ingame_ads.h"
#include "game/setup/policy_rewarded_ads.h"
#include "platform/app/register_types.h"
#include "platform/render/register_types.h"
#include "racing/race/register_types.h"
#include "racing/vehicle/register_types.h"
#include "services/notifications/register_types.h"
#include "services/rater/register_types.h"

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
  RegisterFrontendMenuTypes();
  RegisterStartupTypes();
  RegisterNotificationTypes();
  RegisterRaterTypes();
  RegisterConsentScreenTypes();
}

void InstallAdPolicies() {
  // The manager is dereferenced unchecked, so it must exist by now; the policies check for null
  // each time they forward a question to it.
  AdManager& ads = *AdManager::Instance();
  PolicyIngameAds::InstallFor(ads);
  PolicyRewardedAds::InstallFor(ads);
}

void RunStartupWithoutBoot() {
  Global::Init();
  AdManager::Instance()->Init();
  Global::LateInit();
  // No consent screen on this road: the requests are released at once.
  AdManager::Instance()->StartDelayedRequests();
}
