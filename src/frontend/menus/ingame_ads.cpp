/*
 * Hands out the installed ad policy or a built-in default, and forgets the installed one on global
 * state reset.
 */
#include "frontend/menus/ingame_ads.h"

#include "platform/base/global_state.h"

namespace {
IngameAds defaultPolicy;
IngameAds* installed = nullptr;
const engine::GlobalState::SignUp ingameAdsReset([] { installed = nullptr; });
}  // namespace

IngameAds& IngameAds::Current() { return installed ? *installed : defaultPolicy; }

void IngameAds::Install(IngameAds* policy) { installed = policy; }
