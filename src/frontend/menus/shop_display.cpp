#include "frontend/menus/shop_display.h"

#include "frontend/menus/shop_pane.h"

void ShopDisplay::ClickedAction() {
  if (control) control->ItemClicked(type);
}
