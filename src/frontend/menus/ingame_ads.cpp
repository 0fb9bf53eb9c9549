#include "frontend/menus/ingame_ads.h"

namespace {
IngameAds defaultPolicy;
IngameAds* installed = nullptr;
}  // namespace

IngameAds& IngameAds::Current() { return installed ? *installed : defaultPolicy; }

void IngameAds::Install(IngameAds* policy) { installed = policy; }
