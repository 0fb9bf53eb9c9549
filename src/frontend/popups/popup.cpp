/*
 * Runs the menu's dialogs from set-up to destruction. Init puts a popup on the back stack and
 * stores its actions; a button or the back key then goes through RunAndClose, which closes the
 * popup and runs the matching action. The closed flag is shared by all these paths, so the first
 * one to arrive wins. The derived popups add further buttons, a price or a choice of currency on
 * top of this.
 */
#include "frontend/popups/popup.h"

#include "core/backkey/escape_button_handler.h"
#include "core/extensions/helper.h"
#include "data/sprite_manager.h"
#include "frontend/popups/popup_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

// Either action may be empty; its button then only closes the popup.
void Popup::Init(PopupAction confirmAction, PopupAction closeAction) {
  EscapeButtonHandler::Register(this);
  onConfirmAction = std::move(confirmAction);
  onCloseAction = std::move(closeAction);
}

void Popup::SetStrings(const std::string& label, const std::string& body) {
  if (labelDisplay) labelDisplay->text = label;
  if (bodyDisplay) bodyDisplay->text = body;
}

void Popup::RunAndClose(const PopupAction& action) {
  // A second tap can arrive before the object is gone, and it must not run another action.
  if (closed) return;
  // Closed first: an action that opens another popup or presses back does not reach this one.
  const PopupAction run = action;
  // The parameter refers to a member of this popup, so the call below uses a copy that does not
  // depend on the popup or on what the action does to that member.
  Close();
  if (run) run();
}

void Popup::ConfirmAction() { RunAndClose(onConfirmAction); }

void Popup::CloseAction() { RunAndClose(onCloseAction); }

void Popup::EscapeButtonAction() { CloseAction(); }

// Called directly, it dismisses the popup without running an action.
void Popup::Close() {
  if (closed) return;
  closed = true;
  EscapeButtonHandler::Deregister(this);
  engine::Destroy(&gameObject());
}

// Covers a popup destroyed by other means than Close, which would otherwise stay on the back
// stack. After Close the steps are simply repeated.
void Popup::OnDestroy() {
  closed = true;
  EscapeButtonHandler::Deregister(this);
}

// Init is not virtual: a call through a Popup pointer takes the two-action version and leaves the
// cancel action empty.
void TwoButtonPopup::Init(PopupAction confirmAction, PopupAction cancelAction, PopupAction closeAction) {
  Popup::Init(std::move(confirmAction), std::move(closeAction));
  onCancelAction = std::move(cancelAction);
}

void TwoButtonPopup::CancelAction() { RunAndClose(onCancelAction); }

void SpendPopup::SetPrice(const Price& price, const std::string& actionName) {
  if (tapActionDisplay) tapActionDisplay->text = actionName;
  const SpriteManager* sprites = SpriteManager::Instance();
  // Text and icon are filled independently, so a template may lack either one.
  auto show = [&](engine::TextMesh* text, engine::SpriteRenderer* icon, int amount, bool gold) {
    if (text) text->text = Helper::numberFormatter.N0(amount);
    if (icon && sprites) icon->sprite = gold ? sprites->menuGoldDark : sprites->menuVipDark;
  };
  // A price of 500 gold and 20 VIP fills the first slot with 500 and the second with 20. A price
  // of 20 VIP alone goes into the first slot, and the second is hidden.
  const bool both = price.HasBothPrices();
  if (both) {
    show(firstPriceDisplay.Get(), firstPriceIcon.Get(), price.Gold(), true);
    show(secondPriceDisplay.Get(), secondPriceIcon.Get(), price.Vip(), false);
  } else if (price.HasGoldPrice()) {
    show(firstPriceDisplay.Get(), firstPriceIcon.Get(), price.Gold(), true);
  } else {
    show(firstPriceDisplay.Get(), firstPriceIcon.Get(), price.Vip(), false);
  }
  // Set in both directions, so pricing the same popup again can bring the second slot back.
  if (secondPriceDisplay) secondPriceDisplay->gameObject().SetActive(both);
  if (secondPriceIcon) secondPriceIcon->gameObject().SetActive(both);
}

void InsufficientFundsPopup::Init(CurrencyType currencyType) {
  // Any currency but Cash shows the VIP group.
  const bool gold = currencyType == CurrencyType::Cash;
  if (goldGroup) goldGroup->SetActive(gold);
  if (vipGroup) vipGroup->SetActive(!gold);
  Popup::Init(nullptr, nullptr);
}

void RaterPopup::NoAction() { RunAndClose(OnLater); }

void RaterPopup::HighAction() { RunAndClose(OnHigh); }

void RaterPopup::LowAction() {
  // RunAndClose returns quietly on a closed popup, so without this check a second tap would still
  // open another thank-you popup below.
  if (IsClosed()) return;
  // The rating popup has left the back stack and OnLow has run by the time the thank-you popup is
  // made.
  RunAndClose(OnLow);
  PopupManager::CreatePopup(PopupType::Info, nullptr, nullptr, "", "Thanks!");
}

void Popup::DeclareType() {
  engine::Reflect<Popup>("Popup")
      .Base<engine::Behaviour>()
      .Field("labelDisplay", &Popup::labelDisplay)
      .Field("bodyDisplay", &Popup::bodyDisplay)
      .Method("ConfirmAction", &Popup::ConfirmAction)
      .Method("CloseAction", &Popup::CloseAction);
}

void TwoButtonPopup::DeclareType() {
  // Only the added button is listed; confirm and close are declared on the Popup base.
  engine::Reflect<TwoButtonPopup>("TwoButtonPopup")
      .Base<Popup>()
      .Method("CancelAction", &TwoButtonPopup::CancelAction);
}

void SpendPopup::DeclareType() {
  engine::Reflect<SpendPopup>("SpendPopup")
      .Base<Popup>()
      .Field("tapActionDisplay", &SpendPopup::tapActionDisplay)
      .Field("priceObject", &SpendPopup::priceObject)
      .Field("firstPriceDisplay", &SpendPopup::firstPriceDisplay)
      .Field("secondPriceDisplay", &SpendPopup::secondPriceDisplay)
      .Field("firstPriceIcon", &SpendPopup::firstPriceIcon)
      .Field("secondPriceIcon", &SpendPopup::secondPriceIcon);
}

void InsufficientFundsPopup::DeclareType() {
  engine::Reflect<InsufficientFundsPopup>("InsufficientFundsPopup")
      .Base<Popup>()
      .Field("goldGroup", &InsufficientFundsPopup::goldGroup)
      .Field("vipGroup", &InsufficientFundsPopup::vipGroup);
}

void RaterPopup::DeclareType() {
  engine::Reflect<RaterPopup>("RaterPopup")
      .Base<Popup>()
      .Method("NoAction", &RaterPopup::NoAction)
      .Method("LowAction", &RaterPopup::LowAction)
      .Method("HighAction", &RaterPopup::HighAction);
}
