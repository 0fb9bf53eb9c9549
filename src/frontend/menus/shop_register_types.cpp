/*
 * Declares the shop's types to the reflection registry in one call, giving for each its base type
 * and the members that can be reached by name. The names are plain strings, so renaming a C++
 * member does not change the name it is registered under.
 */
#include "frontend/menus/shop_register_types.h"

#include "frontend/menus/ad_colony_reward_amount_display.h"
#include "frontend/menus/shine_ad_colony.h"
#include "frontend/menus/shop_display.h"
#include "frontend/menus/shop_pane.h"
#include "frontend/menus/shop_purchased_window.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

void RegisterShopTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  // The slide constants are not fields here: they are fixed in the class and cannot be set through
  // the registry.
  Reflect<ShopPane>("ShopPane")
      .Base<Pane>()
      .Field("displays", &ShopPane::displays)
      .Field("purchasedWindow", &ShopPane::purchasedWindow)
      .Field("animationAnchor", &ShopPane::animationAnchor);
  // ClickedAction is listed so that a click can be bound to it by name.
  Reflect<ShopDisplay>("ShopDisplay")
      .Base<Behaviour>()
      .Field("control", &ShopDisplay::control)
      .Field("type", &ShopDisplay::type)
      .Field("priceDisplay", &ShopDisplay::priceDisplay)
      .Field("rewardDisplay", &ShopDisplay::rewardDisplay)
      .Field("rewardIcon", &ShopDisplay::rewardIcon)
      .Method("ClickedAction", &ShopDisplay::ClickedAction);
  // The base is Window alone; the back-key interface is plain C++ and is not declared.
  Reflect<ShopPurchasedWindow>("ShopPurchasedWindow")
      .Base<Window>()
      .Field("splashDisplay", &ShopPurchasedWindow::splashDisplay)
      .Field("rewardIcon", &ShopPurchasedWindow::rewardIcon)
      .Field("rewardDisplay", &ShopPurchasedWindow::rewardDisplay)
      .Field("nameDisplay", &ShopPurchasedWindow::nameDisplay)
      .Field("vipSplash", &ShopPurchasedWindow::vipSplash)
      .Field("goldSplash", &ShopPurchasedWindow::goldSplash)
      .Method("Hide", &ShopPurchasedWindow::Hide);
  // The routine is registered apart from the two plain methods, because a coroutine is started by
  // name through StartRoutine, as the loader does with its own.
  Reflect<ShineAdColony>("ShineAdColony")
      .Base<Behaviour>()
      .Field("shineTime", &ShineAdColony::shineTime)
      .Field("stop", &ShineAdColony::stop)
      .Method("StartShining", &ShineAdColony::StartShining)
      .Method("StopShining", &ShineAdColony::StopShining)
      .Routine("StartShiningRoutine", &ShineAdColony::StartShiningRoutine);
  // Its one field is the display.
  Reflect<AdColonyRewardAmountDisplay>("AdColonyRewardAmountDisplay")
      .Base<Behaviour>()
      .Field("display", &AdColonyRewardAmountDisplay::display);
}
