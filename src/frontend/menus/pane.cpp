/*
 * Takes a pane through showing and hiding. WillShow runs Init if needed and activates the object,
 * and ShowFinished turns menu input on; WillHide turns it off, and HideFinished deactivates the
 * object and then asks the controller for its top pane. The base Show and Hide run both halves
 * back to back.
 */
#include "frontend/menus/pane.h"

#include "frontend/menus/menu_control.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

void Pane::EscapeButtonAction() {
  if (MenuControl::inputEnabled) Back();
}

void Pane::Init() { isInitialized = true; }

void Pane::WillShow() {
  if (!isInitialized) Init();
  gameObject().SetActive(true);
}

void Pane::ShowFinished() { MenuControl::inputEnabled = true; }

void Pane::WillHide() { MenuControl::inputEnabled = false; }

void Pane::HideFinished() {
  gameObject().SetActive(false);
  if (MenuControl::instance) MenuControl::instance->ShowTopPane();
}

void Pane::Show() {
  WillShow();
  ShowFinished();
}

void Pane::Hide() {
  WillHide();
  HideFinished();
}

void Pane::Back() {
  if (MenuControl::instance) MenuControl::instance->GoBack();
}

void Pane::DeclareType() {
  engine::Reflect<Pane>("Pane")
      .Base<engine::Behaviour>()
      .Field("type", &Pane::type)
      .Field("hasBottomBar", &Pane::hasBottomBar)
      .Method("ShowFinished", &Pane::ShowFinished)
      .Method("HideFinished", &Pane::HideFinished)
      .Method("Back", &Pane::Back);
}
