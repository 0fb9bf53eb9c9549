#pragma once
#include <vector>

#include "frontend/menus/pane.h"
#include "frontend/menus/store_item_id.h"
#include "platform/scene/ref.h"

class ShopDisplay;
class ShopPurchasedWindow;

// The shop: its free VIP pack is paid by a rewarded video. The pane slides up from below while
// it shows and down while it hides; the player bar's shop button is away meanwhile.
class ShopPane : public Pane {
 public:
  static void DeclareType();
  static constexpr const char* freePackName = "Free VIP Pack";

  std::vector<engine::Ref<ShopDisplay>> displays;
  engine::Ref<ShopPurchasedWindow> purchasedWindow;
  engine::Ref<engine::GameObject> animationAnchor;

  void Init() override;
  void WillShow() override;
  void ShowFinished() override;
  void WillHide() override;
  void HideFinished() override;
  void Show() override;
  void Hide() override;
  bool CanHide() override;
  void PrepareToHide() override {}
  void WillDestroy() override;

  void ItemClicked(StoreItemID itemID);
  // The free pack was paid: shows what was received.
  void GetGoldPackFree(int vip);
  void ItemPurchased(StoreItemID itemID, int actualValue);

 private:
  static constexpr float hiddenY = -2.0f;
  static constexpr float slideTime = 0.5f;
};
