#pragma once
#include "frontend/menus/store_item_id.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class ShopPane;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One row of the shop; its button asks the shop for its item.
class ShopDisplay : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<ShopPane> control;
  StoreItemID type = StoreItemID::GoldPackFree;
  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::TextMesh> rewardDisplay;
  engine::Ref<engine::SpriteRenderer> rewardIcon;

  void ClickedAction();
};
