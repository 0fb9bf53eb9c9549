#pragma once
#include <functional>
#include <string>

#include "core/backkey/escape_backable.h"
#include "data/price.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

using PopupAction = std::function<void()>;

// A modal dialog in front of the menu, on the back stack from its set-up until it closes. Once
// closed it runs no action and takes no back key, even before its object is gone.
class Popup : public engine::Behaviour, public IEscapeBackable {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> labelDisplay;
  engine::Ref<engine::TextMesh> bodyDisplay;
  PopupAction onConfirmAction;
  PopupAction onCloseAction;

  void Init(PopupAction confirmAction, PopupAction closeAction);
  void SetStrings(const std::string& label, const std::string& body);
  void ConfirmAction();
  void CloseAction();
  void EscapeButtonAction() override;
  void Close();
  bool IsClosed() const { return closed; }
  void OnDestroy() override;

 protected:
  // Runs `action` unless the popup has already closed, then closes it.
  void RunAndClose(const PopupAction& action);

 private:
  bool closed = false;
};

// Confirm, cancel and close.
class TwoButtonPopup : public Popup {
 public:
  static void DeclareType();
  PopupAction onCancelAction;

  void Init(PopupAction confirmAction, PopupAction cancelAction, PopupAction closeAction);
  void CancelAction();
};

// A confirmation that shows the price to pay: gold first, VIP below when both are asked.
class SpendPopup : public Popup {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> tapActionDisplay;
  engine::Ref<engine::GameObject> priceObject;
  engine::Ref<engine::TextMesh> firstPriceDisplay;
  engine::Ref<engine::TextMesh> secondPriceDisplay;
  engine::Ref<engine::SpriteRenderer> firstPriceIcon;
  engine::Ref<engine::SpriteRenderer> secondPriceIcon;

  void SetPrice(const Price& price, const std::string& actionName);
};

// The player lacks gold or VIP; its button only closes it.
class InsufficientFundsPopup : public Popup {
 public:
  static void DeclareType();
  engine::Ref<engine::GameObject> goldGroup;
  engine::Ref<engine::GameObject> vipGroup;

  void Init(CurrencyType currencyType);
};

// The app-rating question: later (also the back key), low or high.
class RaterPopup : public Popup {
 public:
  static void DeclareType();
  PopupAction OnLater;
  PopupAction OnLow;
  PopupAction OnHigh;

  void NoAction();
  void HighAction();
  void LowAction();
};
