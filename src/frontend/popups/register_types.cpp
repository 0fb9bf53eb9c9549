/*
 * Declares the popups, windows and lock overlays one after another, each base ahead of the types
 * built on it: Window, for example, comes before BackableWindow, and that before GalleryWindow and
 * LevelUpWindow.
 */
#include "frontend/popups/register_types.h"

#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/popup.h"
#include "frontend/popups/window.h"

void RegisterFrontendPopupTypes() {
  Popup::DeclareType();
  TwoButtonPopup::DeclareType();
  SpendPopup::DeclareType();
  InsufficientFundsPopup::DeclareType();
  RaterPopup::DeclareType();
  Window::DeclareType();
  BackableWindow::DeclareType();
  GalleryWindow::DeclareType();
  LevelUpWindow::DeclareType();
  LockOverlay::DeclareType();
  LevelLockOverlay::DeclareType();
  TrophyLockOverlay::DeclareType();
  CompletionLockOverlay::DeclareType();
  TimeLockOverlay::DeclareType();
}
