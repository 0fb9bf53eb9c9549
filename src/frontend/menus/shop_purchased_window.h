#pragma once
#include <string>

#include "frontend/popups/window.h"
#include "platform/scene/ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// The shop's confirmation: the currency received, its amount and the pack's name. While it is
// on screen it takes the back key and the player bar hides its shop button.
class ShopPurchasedWindow : public Window, public IEscapeBackable {
 public:
  static void DeclareType();
  enum class CurrencyType { Vip = 1, Gold = 2 };

  engine::Ref<engine::SpriteRenderer> splashDisplay;
  engine::Ref<engine::SpriteRenderer> rewardIcon;
  engine::Ref<engine::TextMesh> rewardDisplay;
  engine::Ref<engine::TextMesh> nameDisplay;
  std::shared_ptr<engine::Sprite> vipSplash;
  std::shared_ptr<engine::Sprite> goldSplash;

  void Show(CurrencyType currencyType, int currencyAmount, const std::string& name);
  void Hide() override;
  void EscapeButtonAction() override { Hide(); }

  void OnEnable() override;
  void OnDisable() override;
};
