/*
 * Gathers the template paths, the shared position and the creators of the menu's popups in a class
 * of static members, so no manager object is needed. A caller picks a creator by the kind of
 * popup, passes its actions, and gets back a popup that is already on the back stack.
 */
#pragma once
#include <string>

#include "data/price.h"
#include "frontend/popups/popup.h"
#include "platform/math/vector_math.h"

// Chooses the template in GetPopupPath. The rating popup is not among the values.
enum class PopupType {
  ConfirmSpend = 0,
  Confirm = 1,
  Info = 2,
  InsufficientCar = 3,
  InsufficientTuning = 4,
  InsufficientFunds = 5
};

// Makes the menu's popups from their templates, each one more in front of the scene. None
// (with the creation helper's error) when a template cannot be made.
class PopupManager {
 public:
  static constexpr const char* spendConfirmPopupPath = "Prefabs/Popups/PopupSpend";
  static constexpr const char* confirmPopupPath = "Prefabs/Popups/Popup";
  // The same template as the plain confirmation, so a change to that template shows in both.
  static constexpr const char* infoPopupPath = "Prefabs/Popups/Popup";
  static constexpr const char* insufficientCarPopupPath = "Prefabs/Popups/PopupInsufficientCar";
  static constexpr const char* insufficientUpgradesPopupPath = "Prefabs/Popups/PopupInsufficientUpgrades";
  static constexpr const char* insufficientFundsPopupPath = "Prefabs/Popups/PopupInsufficientFunds";
  static constexpr const char* raterPopupPath = "Prefabs/Popups/PopupRater";
  // The line break is part of the text and splits the message over two lines.
  static constexpr const char* noResourcesString = "You don't have enough\nfunds";
  // The creators all spawn at this one point. Being inline, it can be defined in the header
  // without a second definition in other sources.
  static inline const engine::Vector3 popupPosition{0.0f, 0.0f, 0.5f};

  static const char* GetPopupPath(PopupType type);
  // Check the result for null. The popup destroys its own object when it closes, so callers
  // neither delete it nor use the pointer after that.
  static Popup* CreatePopup(PopupType type, PopupAction confirmAction, PopupAction closeAction,
                            const std::string& label, const std::string& body);
  static SpendPopup* CreateSpendConfirmPopup(const Price& price, PopupAction confirmAction, PopupAction closeAction,
                                             const std::string& label, const std::string& body,
                                             const std::string& actionName);
  // Gold when the price asks any gold, else VIP.
  static InsufficientFundsPopup* CreateInsufficientFundsPopup(const Price& price);
  // Here the caller names the lacking currency itself, for instance Premium when the gold would
  // suffice.
  static InsufficientFundsPopup* CreateInsufficientFundsPopup(CurrencyType currencyType);
  static TwoButtonPopup* CreateInsufficientCarPopup(PopupAction confirmAction, PopupAction cancelAction,
                                                    PopupAction closeAction);
  static TwoButtonPopup* CreateInsufficientUpgradesPopup(PopupAction confirmAction, PopupAction cancelAction,
                                                         PopupAction closeAction);
  // onLater serves both the later button and the back key.
  static RaterPopup* CreateRaterPopup(PopupAction onLater, PopupAction onLow, PopupAction onHigh);
};
