/*
 * Slides the shop in and out and handles its free pack. Show and Hide start a tween and schedule
 * the finishing step by name. A press on the free pack asks the ad policy for a video; when
 * FreeVipPack reports the payment, the pane shows the purchased window. The handler on that static
 * event is added per request and removed after use.
 */
#include "frontend/menus/shop_pane.h"

#include "core/extensions/script_extensions.h"
#include "frontend/menus/free_vip_pack.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/menus/rewarded_ads.h"
#include "frontend/menus/shop_display.h"
#include "frontend/menus/shop_purchased_window.h"
#include "frontend/popups/popup_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {
constexpr const char* kNoVideoLabel = "Video";
constexpr const char* kNoVideoBody = "Unfortunately, we don't have\nan ad for you at the moment";
}  // namespace

void ShopPane::Init() { Pane::Init(); }

void ShopPane::WillShow() {
  Pane::WillShow();
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetShopAllowed(false);
}

void ShopPane::ShowFinished() { Pane::ShowFinished(); }

void ShopPane::WillHide() {
  engine::Log::Info("[ShopPane] Will hide");
  Pane::WillHide();
}

void ShopPane::HideFinished() {
  Pane::HideFinished();
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetShopAllowed(true);
}

void ShopPane::Show() {
  WillShow();
  if (animationAnchor) {
    // A slide still running is cancelled first, so two tweens do not move the anchor at once; the
    // new one starts from hiddenY.
    engine::Tween::Cancel(*animationAnchor);
    engine::Transform& anchor = animationAnchor->transform();
    engine::Vector3 p = anchor.LocalPosition();
    p.y = hiddenY;
    anchor.SetLocalPosition(p);
    engine::Tween::MoveLocalY(*animationAnchor, 0.0f, slideTime);
  }
  // The delay equals the slide time, so menu input comes on as the pane arrives. Without an anchor
  // the wait stays the same.
  ScriptExtensions::Reinvoke(this, "ShowFinished", slideTime);
}

void ShopPane::Hide() {
  WillHide();
  if (animationAnchor) {
    engine::Tween::Cancel(*animationAnchor);
    engine::Tween::MoveLocalY(*animationAnchor, hiddenY, slideTime);
  }
  // The pane goes away half-way through the slide.
  ScriptExtensions::Reinvoke(this, "HideFinished", slideTime / 2.0f);
}

// The pane stays while the purchased window is open, so the player gets to see what was received.
bool ShopPane::CanHide() { return !(purchasedWindow && purchasedWindow->IsActive()); }

void ShopPane::WillDestroy() {
  Pane::WillDestroy();
  // The event is static and can outlive the pane, so a handler left behind would point to a
  // destroyed object.
  FreeVipPack::paid.Remove(this, &ShopPane::GetGoldPackFree);
}

void ShopPane::ItemClicked(StoreItemID itemID) {
  engine::Log::Info("[Shop] Buying item: " + StoreItemName(itemID));
  // Only the free pack is handled here; a press on another item ends after the log line.
  if (itemID != StoreItemID::GoldPackFree) return;
  RewardedAds& ads = RewardedAds::Current();
  if (!ads.CanShowRewardAd()) {
    PopupManager::CreatePopup(PopupType::Confirm, nullptr, nullptr, kNoVideoLabel, kNoVideoBody);
    return;
  }
  FreeVipPack::AwaitReward(ads);
  // Removing before adding keeps a single handler: two presses before a payment still open one
  // window. Both this and AwaitReward come before the video is requested, so its reward finds them
  // ready.
  FreeVipPack::paid.Remove(this, &ShopPane::GetGoldPackFree);
  FreeVipPack::paid.Add(this, &ShopPane::GetGoldPackFree);
  ads.TryShowRewardAd();
}

void ShopPane::GetGoldPackFree(int vip) {
  FreeVipPack::paid.Remove(this, &ShopPane::GetGoldPackFree);
  ItemPurchased(StoreItemID::GoldPackFree, vip);
}

// Only reports the amount in the window; the player's balance is not changed here.
void ShopPane::ItemPurchased(StoreItemID itemID, int actualValue) {
  if (itemID == StoreItemID::GoldPackFree && purchasedWindow) {
    purchasedWindow->Show(ShopPurchasedWindow::CurrencyType::Vip, actualValue, freePackName);
  }
}

// ShowFinished and HideFinished are registered by the Pane base. They are virtual, so a call
// through the base entry reaches the overrides here.
void ShopPane::DeclareType() {
  engine::Reflect<ShopPane>("ShopPane")
      .Base<Pane>()
      .Field("displays", &ShopPane::displays)
      .Field("purchasedWindow", &ShopPane::purchasedWindow)
      .Field("animationAnchor", &ShopPane::animationAnchor);
}
