/*
 * Keeps the bar's numbers in step with PlayerData. Start fills the displays and subscribes to the
 * change events; after that Refresh either animates or sets the values, depending on isShowing,
 * and stores XP and level as the baseline for the next change. The shop button follows two flags
 * that other screens set through their own setters.
 */
#include "frontend/menus/player_info_bar.h"

#include "data/player_data.h"
#include "frontend/menus/menu_control.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/progress_bar.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

engine::Ref<PlayerInfoBar> PlayerInfoBar::instance;

namespace {
// Drops the static reference on a global state reset, so it does not carry over to the next run.
const engine::GlobalState::SignUp reset([] { PlayerInfoBar::instance.Reset(); });
}  // namespace

void PlayerInfoBar::OnCreate() { isShowing = gameObject().ActiveSelf(); }

void PlayerInfoBar::Init() { instance.Reset(this); }

void PlayerInfoBar::Start() {
  // The displays and the baseline are set before subscribing, so the first change event is
  // measured against what the bar already shows.
  RefreshImmediate();
  lastXP = PlayerData::Xp();
  lastLevel = PlayerData::Level();
  PlayerData::ChangedEvent.Add(this, &PlayerInfoBar::Refresh);
  PlayerData::InsufficientGoldEvent.Add(this, &PlayerInfoBar::InsufficientGold);
  PlayerData::InsufficientVipEvent.Add(this, &PlayerInfoBar::InsufficientVip);
}

void PlayerInfoBar::OnDestroy() {
  PlayerData::ChangedEvent.Remove(this, &PlayerInfoBar::Refresh);
  PlayerData::InsufficientGoldEvent.Remove(this, &PlayerInfoBar::InsufficientGold);
  PlayerData::InsufficientVipEvent.Remove(this, &PlayerInfoBar::InsufficientVip);
  // Clears the reference only if it is still this bar; one that has run Init since then stays in
  // place.
  if (instance == this) instance.Reset();
}

void PlayerInfoBar::Show() {
  isShowing = true;
  gameObject().SetActive(true);
}

void PlayerInfoBar::Hide() {
  // Running counts are stopped before the object is deactivated. Displays that were not assigned
  // are skipped.
  for (const auto& item : {goldDisplay, vipDisplay, levelDisplay}) {
    if (item) item->StopAnimation();
  }
  if (xpBarDisplay) xpBarDisplay->StopAnimation(false);
  isShowing = false;
  gameObject().SetActive(false);
}

void PlayerInfoBar::SetShopAllowed(bool allowed) {
  isShopAllowed = allowed;
  RefreshShopButton();
}

void PlayerInfoBar::SetRewardWindowShown(bool shown) {
  isRewardWindowShown = shown;
  RefreshShopButton();
}

void PlayerInfoBar::RefreshShopButton() {
  // Closing the reward window does not bring the button back while a pane still disallows the
  // shop, and the reverse holds too.
  if (shopButton) shopButton->SetActive(isShopAllowed && !isRewardWindowShown);
}

void PlayerInfoBar::Refresh() {
  if (isShowing) {
    RefreshAnimated();
  } else {
    RefreshImmediate();
  }
  // Updated last, because RefreshAnimated compares the new values with the old baseline.
  lastXP = PlayerData::Xp();
  lastLevel = PlayerData::Level();
}

void PlayerInfoBar::RefreshImmediate() {
  if (goldDisplay) goldDisplay->SetImmediate(PlayerData::Gold());
  if (vipDisplay) vipDisplay->SetImmediate(PlayerData::Vip());
  // Levels count from 0 but are shown from 1: level 0 reads "1".
  if (levelDisplay) levelDisplay->SetImmediate(PlayerData::Level() + 1);
  if (xpBarDisplay) xpBarDisplay->SetImmediate(PlayerData::LevelProgress());
}

void PlayerInfoBar::RefreshAnimated() {
  if (goldDisplay) goldDisplay->SetAnimated(PlayerData::Gold());
  if (vipDisplay) vipDisplay->SetAnimated(PlayerData::Vip());
  if (levelDisplay) levelDisplay->SetAnimated(PlayerData::Level() + 1);
  if (xpBarDisplay && (PlayerData::Xp() != lastXP || PlayerData::Level() != lastLevel)) {
    // Levels gained are added to the progress. Going from level 2 to 3 with a progress of 0.25
    // gives 0.25 + 1 = 1.25, which tells a level-up from a plain move to 0.25.
    xpBarDisplay->SetAnimated(PlayerData::LevelProgress() + static_cast<float>(PlayerData::Level() - lastLevel));
  }
}

void PlayerInfoBar::InsufficientGold() { engine::Log::Info("[PlayerInfoBar] Not enough golds"); }

void PlayerInfoBar::InsufficientVip() { engine::Log::Info("[PlayerInfoBar] Not enough vips"); }

void PlayerInfoBar::ShopAction() {
  if (MenuControl::instance) MenuControl::instance->ShowPane(PaneType::Shop, true);
}

void PlayerInfoBar::DebugExpAction() { PlayerData::AddExp(200); }

void PlayerInfoBar::DeclareType() {
  engine::Reflect<PlayerInfoBar>("PlayerInfoBar")
      .Base<engine::Behaviour>()
      .Field("goldDisplay", &PlayerInfoBar::goldDisplay)
      .Field("vipDisplay", &PlayerInfoBar::vipDisplay)
      .Field("levelDisplay", &PlayerInfoBar::levelDisplay)
      .Field("xpBarDisplay", &PlayerInfoBar::xpBarDisplay)
      .Field("shopButton", &PlayerInfoBar::shopButton)
      .Method("ShopAction", &PlayerInfoBar::ShopAction)
      .Method("DebugExpAction", &PlayerInfoBar::DebugExpAction);
}
