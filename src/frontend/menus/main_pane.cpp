/*
 * Animates the first menu screen in and out and forwards its buttons to the menu control. Show and
 * Hide start the tweens and schedule the matching finish call after the same tweenTime, so the
 * pane's state changes when the motion ends. Button actions do nothing while no menu control
 * exists.
 */
#include "frontend/menus/main_pane.h"

#include "frontend/menus/menu_control.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {
MenuControl* Menu() { return MenuControl::instance.Get(); }
}  // namespace

void MainPane::Show() {
  WillShow();
  if (playBar) {
    // The bar is put at its hidden height first, so the slide covers the full way from -1.0 to
    // -0.66 wherever an earlier tween left it.
    engine::Vector3 p = playBar->transform().LocalPosition();
    p.y = playBarHiddenY;
    playBar->transform().SetLocalPosition(p);
    engine::Tween::MoveLocalY(*playBar, playBarShownY, tweenTime).SetEase(engine::Ease::OutBack);
  }
  if (bg) engine::Tween::Alpha(*bg, 1.0f, tweenTime);
  Invoke("ShowFinished", tweenTime);
}

void MainPane::Hide() {
  WillHide();
  // Stops a slide-in that is still running; otherwise two tweens would pull the bar's height in
  // opposite directions.
  if (playBar) engine::Tween::Cancel(*playBar);
  if (bg) engine::Tween::Alpha(*bg, 0.0f, tweenTime);
  if (playBar) engine::Tween::MoveLocalY(*playBar, playBarHiddenY, tweenTime).SetEase(engine::Ease::InBack);
  Invoke("HideFinished", tweenTime);
}

void MainPane::HideFinished() {
  Pane::HideFinished();
  // Leaves no tween running on the bar or background once the pane is hidden.
  StopTweens();
}

void MainPane::StopTweens() {
  if (playBar) engine::Tween::Cancel(*playBar);
  if (bg) engine::Tween::Cancel(*bg);
}

void MainPane::ShowSingleAction() {
  if (Menu()) Menu()->ShowSinglePlayer();
}

void MainPane::ShowAchievsAction() {
  if (Menu()) Menu()->ShowPane(PaneType::Achievements, true);
}

void MainPane::ShowShopAction() {
  if (Menu()) Menu()->ShowPane(PaneType::Shop, true);
}

void MainPane::SettingsAction() {
  if (Menu()) Menu()->ShowPane(PaneType::Options, true);
}

void MainPane::ExitAction() {
  if (Menu()) Menu()->GoBack();
}

void MainPane::ShowGarageAction() { engine::Log::Warning("[Menu] The menu has no garage"); }

void MainPane::DeclareType() {
  engine::Reflect<MainPane>("MainPane")
      .Base<Pane>()
      .Field("playBar", &MainPane::playBar)
      .Field("bg", &MainPane::bg)
      .Method("ShowSingleAction", &MainPane::ShowSingleAction)
      .Method("ShowAchievsAction", &MainPane::ShowAchievsAction)
      .Method("ShowShopAction", &MainPane::ShowShopAction)
      .Method("SettingsAction", &MainPane::SettingsAction)
      .Method("ExitAction", &MainPane::ExitAction)
      .Method("ShowGarageAction", &MainPane::ShowGarageAction);
}
