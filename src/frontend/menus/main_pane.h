#pragma once
#include "frontend/menus/pane.h"
#include "platform/scene/ref.h"

// The first screen of the menu: the play bar slides in from below while the background fades in.
class MainPane : public Pane {
 public:
  static void DeclareType();
  static constexpr float tweenTime = 0.5f;
  static constexpr float playBarHiddenY = -1.0f;
  static constexpr float playBarShownY = -0.66f;

  engine::Ref<engine::GameObject> playBar;
  engine::Ref<engine::GameObject> bg;

  void Show() override;
  void Hide() override;
  void HideFinished() override;

  void ShowSingleAction();
  void ShowAchievsAction();
  void ShowShopAction();
  void SettingsAction();
  void ExitAction();
  // The menu has no garage pane: the action is not offered, and says so if a scene binds it.
  void ShowGarageAction();

 private:
  void StopTweens();
};
