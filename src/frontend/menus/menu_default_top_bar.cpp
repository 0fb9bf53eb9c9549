/*
 * Forwards the two top-bar buttons to the shared MenuControl and does nothing while no instance is
 * set. The options pane is shown with `canBackToPrevious` true, and both actions are registered by
 * name.
 */
#include "frontend/menus/menu_default_top_bar.h"

#include "frontend/menus/menu_control.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"

void MenuDefaultTopBar::BackAction() {
  if (MenuControl::instance) MenuControl::instance->GoBack();
}

void MenuDefaultTopBar::OptionsAction() {
  if (MenuControl::instance) MenuControl::instance->ShowPane(PaneType::Options, true);
}

void MenuDefaultTopBar::DeclareType() {
  engine::Reflect<MenuDefaultTopBar>("MenuDefaultTopBar")
      .Base<engine::Behaviour>()
      .Field("label", &MenuDefaultTopBar::label)
      .Method("BackAction", &MenuDefaultTopBar::BackAction)
      .Method("OptionsAction", &MenuDefaultTopBar::OptionsAction);
}
