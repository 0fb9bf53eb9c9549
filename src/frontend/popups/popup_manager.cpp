/*
 * Makes popups from their template paths and hands them over ready for use. Each creator spawns
 * the template at the shared position, gives up with null if no popup of the wanted type comes
 * back, and otherwise calls the Init of that type, which puts the popup on the back stack. Text
 * and price are filled in afterwards where the caller supplies them.
 */
#include "frontend/popups/popup_manager.h"

#include "core/extensions/creation_helper.h"

// Confirm and Info lead to the same template. The rating popup has no type here and is made by its
// own creator.
const char* PopupManager::GetPopupPath(PopupType type) {
  switch (type) {
    case PopupType::ConfirmSpend: return spendConfirmPopupPath;
    case PopupType::Confirm: return confirmPopupPath;
    case PopupType::Info: return infoPopupPath;
    case PopupType::InsufficientCar: return insufficientCarPopupPath;
    case PopupType::InsufficientTuning: return insufficientUpgradesPopupPath;
    case PopupType::InsufficientFunds: return insufficientFundsPopupPath;
  }
  // Reached by a number cast to the enum that matches no entry; it gets the plain popup.
  return confirmPopupPath;
}

// A ConfirmSpend popup made here gets its label and body but no price; CreateSpendConfirmPopup
// fills that in.
Popup* PopupManager::CreatePopup(PopupType type, PopupAction confirmAction, PopupAction closeAction,
                                 const std::string& label, const std::string& body) {
  Popup* popup = CreationHelper::Spawn<Popup>(GetPopupPath(type), popupPosition);
  if (!popup) return nullptr;
  popup->Init(std::move(confirmAction), std::move(closeAction));
  popup->SetStrings(label, body);
  return popup;
}

SpendPopup* PopupManager::CreateSpendConfirmPopup(const Price& price, PopupAction confirmAction,
                                                  PopupAction closeAction, const std::string& label,
                                                  const std::string& body, const std::string& actionName) {
  // Asks for the derived component, since SetPrice exists only there.
  SpendPopup* popup = CreationHelper::Spawn<SpendPopup>(spendConfirmPopupPath, popupPosition);
  if (!popup) return nullptr;
  popup->Init(std::move(confirmAction), std::move(closeAction));
  popup->SetStrings(label, body);
  popup->SetPrice(price, actionName);
  return popup;
}

InsufficientFundsPopup* PopupManager::CreateInsufficientFundsPopup(const Price& price) {
  // The popup shows one currency only: a price of 500 gold and 20 VIP selects Cash, even if it is
  // VIP the player is short of.
  return CreateInsufficientFundsPopup(price.HasGoldPrice() ? CurrencyType::Cash : CurrencyType::Premium);
}

// Takes no actions and no texts: the wording is the template's, and the buttons only close the
// popup.
InsufficientFundsPopup* PopupManager::CreateInsufficientFundsPopup(CurrencyType currencyType) {
  auto* popup = CreationHelper::Spawn<InsufficientFundsPopup>(insufficientFundsPopupPath, popupPosition);
  if (popup) popup->Init(currencyType);
  return popup;
}

namespace {
// The derived type matters here, as it selects the Init that also stores the cancel action.
TwoButtonPopup* CreateTwoButtonPopup(const char* path, PopupAction confirmAction, PopupAction cancelAction,
                                     PopupAction closeAction) {
  auto* popup = CreationHelper::Spawn<TwoButtonPopup>(path, PopupManager::popupPosition);
  if (popup) popup->Init(std::move(confirmAction), std::move(cancelAction), std::move(closeAction));
  return popup;
}
}  // namespace

TwoButtonPopup* PopupManager::CreateInsufficientCarPopup(PopupAction confirmAction, PopupAction cancelAction,
                                                         PopupAction closeAction) {
  return CreateTwoButtonPopup(insufficientCarPopupPath, std::move(confirmAction), std::move(cancelAction),
                              std::move(closeAction));
}

TwoButtonPopup* PopupManager::CreateInsufficientUpgradesPopup(PopupAction confirmAction, PopupAction cancelAction,
                                                              PopupAction closeAction) {
  return CreateTwoButtonPopup(insufficientUpgradesPopupPath, std::move(confirmAction), std::move(cancelAction),
                              std::move(closeAction));
}

RaterPopup* PopupManager::CreateRaterPopup(PopupAction onLater, PopupAction onLow, PopupAction onHigh) {
  auto* popup = CreationHelper::Spawn<RaterPopup>(raterPopupPath, popupPosition);
  if (!popup) return nullptr;
  // onLater is copied here and moved only in the next line; the other order would pass on a
  // moved-from function. With the copy as close action, the back key does the same as choosing
  // later.
  popup->Init(nullptr, onLater);
  popup->OnLater = std::move(onLater);
  popup->OnLow = std::move(onLow);
  popup->OnHigh = std::move(onHigh);
  return popup;
}
