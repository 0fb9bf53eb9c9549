#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class PlayerInfoBarItem;
class ProgressBar;

// The strip at the bottom of the menu with gold, VIP, level, experience and the shop button.
// While shown, profile changes roll the numbers and fill the bar over one second; hidden, they
// apply at once.
class PlayerInfoBar : public engine::Behaviour {
 public:
  static void DeclareType();
  static engine::Ref<PlayerInfoBar> instance;

  bool isShowing = false;
  engine::Ref<PlayerInfoBarItem> goldDisplay;
  engine::Ref<PlayerInfoBarItem> vipDisplay;
  engine::Ref<PlayerInfoBarItem> levelDisplay;
  engine::Ref<ProgressBar> xpBarDisplay;
  engine::Ref<engine::GameObject> shopButton;
  bool isShopAllowed = true;
  bool isRewardWindowShown = false;
  int lastXP = 0;
  int lastLevel = 0;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void Show();
  void Hide();
  void SetShopAllowed(bool allowed);
  void SetRewardWindowShown(bool shown);
  void RefreshShopButton();
  void Refresh();
  void RefreshImmediate();
  void RefreshAnimated();
  void InsufficientGold();
  void InsufficientVip();
  void ShopAction();
  void DebugExpAction();
};
