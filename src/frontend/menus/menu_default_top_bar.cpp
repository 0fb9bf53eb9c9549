#include "frontend/menus/menu_default_top_bar.h"

#include "frontend/menus/menu_control.h"

void MenuDefaultTopBar::BackAction() {
  if (MenuControl::instance) MenuControl::instance->GoBack();
}

void MenuDefaultTopBar::OptionsAction() {
  if (MenuControl::instance) MenuControl::instance->ShowPane(PaneType::Options, true);
}
