#pragma once
#include "core/backkey/escape_backable.h"
#include "frontend/menus/pane_type.h"
#include "platform/scene/behaviour.h"

// A full-screen menu screen. The controller shows and hides it; an animated pane overrides
// Show and Hide and calls ShowFinished / HideFinished by name after its tweens. The menu's
// input is off from the moment a pane starts hiding until the next has finished showing.
class Pane : public engine::Behaviour, public IEscapeBackable {
 public:
  static void DeclareType();
  PaneType type = PaneType::Main;
  bool hasBottomBar = false;

  void EscapeButtonAction() override;
  virtual void Init();
  virtual void Refresh() {}
  virtual void WillShow();
  virtual void ShowFinished();
  virtual void WillHide();
  virtual void HideFinished();
  virtual void Show();
  virtual void Hide();
  // A pane that cannot hide stays on the stack and is asked to PrepareToHide instead.
  virtual bool CanHide() { return true; }
  virtual void PrepareToHide() {}
  virtual void Back();
  virtual void WillDestroy() {}

  bool IsInitialized() const { return isInitialized; }

 protected:
  bool isInitialized = false;
};
