/*
 * Passes a press on a shop row to its pane, together with the item the row stands for. Pane and
 * item are reflected fields, and a row without a pane ignores the press.
 */
#include "frontend/menus/shop_display.h"

#include "frontend/menus/shop_pane.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

void ShopDisplay::ClickedAction() {
  if (control) control->ItemClicked(type);
}

void ShopDisplay::DeclareType() {
  engine::Reflect<ShopDisplay>("ShopDisplay")
      .Base<engine::Behaviour>()
      .Field("control", &ShopDisplay::control)
      .Field("type", &ShopDisplay::type)
      .Field("priceDisplay", &ShopDisplay::priceDisplay)
      .Field("rewardDisplay", &ShopDisplay::rewardDisplay)
      .Field("rewardIcon", &ShopDisplay::rewardIcon)
      .Method("ClickedAction", &ShopDisplay::ClickedAction);
}
