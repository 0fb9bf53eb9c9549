/*
 * Fills the shop's confirmation and switches it on and off. Show writes art, amount and name into
 * whichever displays are wired, then activates the object through the base window. Enabling and
 * disabling that object, rather than Show and Hide themselves, takes and releases the back key and
 * tells the player bar.
 */
#include "frontend/menus/shop_purchased_window.h"

#include "core/backkey/escape_button_handler.h"
#include "core/extensions/helper.h"
#include "data/sprite_manager.h"
#include "frontend/menus/player_info_bar.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

// Vip picks the VIP art and any other currency the gold art. The content is written before the
// window is activated, so it does not open with the previous purchase on it.
void ShopPurchasedWindow::Show(CurrencyType currencyType, int currencyAmount, const std::string& name) {
  const bool vip = currencyType == CurrencyType::Vip;
  if (splashDisplay) splashDisplay->sprite = vip ? vipSplash : goldSplash;
  if (const SpriteManager* sprites = SpriteManager::Instance(); sprites && rewardIcon) {
    rewardIcon->sprite = vip ? sprites->menuVipDark : sprites->menuGoldDark;
  }
  if (rewardDisplay) rewardDisplay->text = Helper::numberFormatter.N0(currencyAmount);
  if (nameDisplay) nameDisplay->text = name;
  Window::Show();
}

void ShopPurchasedWindow::Hide() { Window::Hide(); }

void ShopPurchasedWindow::OnEnable() {
  // Enabled again while still on the back stack, it keeps a single entry.
  if (!EscapeButtonHandler::Contains(this)) EscapeButtonHandler::Register(this);
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetRewardWindowShown(true);
}

// Undoes both steps of OnEnable. The back key ends in Hide too, so either way of closing passes
// through here.
void ShopPurchasedWindow::OnDisable() {
  EscapeButtonHandler::Deregister(this);
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetRewardWindowShown(false);
}

void ShopPurchasedWindow::DeclareType() {
  engine::Reflect<ShopPurchasedWindow>("ShopPurchasedWindow")
      .Base<Window>()
      .Field("splashDisplay", &ShopPurchasedWindow::splashDisplay)
      .Field("rewardIcon", &ShopPurchasedWindow::rewardIcon)
      .Field("rewardDisplay", &ShopPurchasedWindow::rewardDisplay)
      .Field("nameDisplay", &ShopPurchasedWindow::nameDisplay)
      .Field("vipSplash", &ShopPurchasedWindow::vipSplash)
      .Field("goldSplash", &ShopPurchasedWindow::goldSplash)
      .Method("Hide", &ShopPurchasedWindow::Hide);
}
