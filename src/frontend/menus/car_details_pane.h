/*
 * Declares the pane that presents a single car and carries out its actions. It holds a raw pointer
 * to that car, the flow it was opened in and flags for showcase mode and transitions, next to
 * references to the widgets that draw them. The action methods take no arguments, so the car and
 * flow held here are their context. The upgrade window reports back through UpgradeWindowHidden.
 */
#pragma once
#include <string>

#include "frontend/menus/car_details_parts.h"
#include "frontend/menus/pane.h"
#include "platform/scene/ref.h"

// Pointers and Ref members need no more than these declarations; code that calls through them has
// to include the full headers.
class CarData;
class CarDetailsUpgradeWindow;
class CarStatBar;
class MenuCarShowcase;
class Window;
namespace engine {
class TextMesh;
}  // namespace engine

enum class CarDetailFlow { Race = 0, Garage = 1 };

// One car of the catalogue: its name, the 3D car, its stats and power, and the actions its state
// allows (buy, unlock, repair, skip a repair, repaint, upgrade, and in the race flow, play).
class CarDetailsPane : public Pane {
 public:
  static void DeclareType();
  static constexpr float slideTime = 0.5f;

  engine::Ref<CarDetailsUpgradeWindow> upgradeWindow;
  engine::Ref<engine::TextMesh> carNameDisplay;
  engine::Ref<CarStatBar> hitPointsBar;
  engine::Ref<CarStatBar> accelerationBar;
  engine::Ref<CarStatBar> maxSpeedBar;
  engine::Ref<CarStatBar> nitroSpeedBar;
  engine::Ref<CarStatBar> nitroAmountBar;
  // Shows either the countdowns or the level, since each of its Show methods turns the other group
  // off.
  engine::Ref<CarDetailsLock> lockDisplay;
  engine::Ref<MenuCarShowcase> carShowcase;
  engine::Ref<CarDetailsButtons> buttons;
  // Setting a price also makes the box visible, so a Hide has to come after it.
  engine::Ref<CarDetailsPrice> priceDisplay;
  engine::Ref<engine::GameObject> leftPane;
  engine::Ref<engine::GameObject> bottomBar;
  engine::Ref<engine::GameObject> carPick;
  // Toggling it on leaves the text covered until Play or PlayDelayed starts the sweep.
  engine::Ref<CarDetailsNewCarLabel> newCarLabel;
  engine::Ref<engine::TextMesh> currentPowerDisplay;
  engine::Ref<engine::TextMesh> maxPowerDisplay;
  engine::Ref<engine::GameObject> sideArrows;
  engine::Ref<Window> insufficientPowerWindow;
  engine::Ref<engine::TextMesh> insufficientPowerCurrent;
  engine::Ref<engine::TextMesh> insufficientPowerDisplay;
  engine::Ref<engine::TextMesh> insufficientPowerBodyDisplay;
  engine::Ref<engine::TextMesh> insufficientPowerButtonDisplay;
  engine::Ref<engine::GameObject> prevCarButton;
  engine::Ref<engine::GameObject> nextCarButton;
  engine::Ref<engine::GameObject> upgradeExclamationMark;

  // Null until a car has been loaded, because carData starts as null.
  CarData* Car() const { return carData; }
  CarDetailFlow Flow() const { return currentFlow; }
  bool IsInShowcaseMode() const { return isInShowcaseMode; }
  // The power the map asked for when the insufficient-power window last opened.
  int InsufficientPowerRequired() const { return insufficientPowerRequired; }

  void LoadCarDetails(CarData* data, CarDetailFlow flow);
  void LoadCarDetails(CarData* data);

  void Init() override;
  void Refresh() override;
  void WillShow() override;
  void Show() override;
  void Hide() override;
  void WillHide() override;
  bool CanHide() override;
  void PrepareToHide() override;

  void PlayAction();
  void PlayAnywayAction();
  void BuyAction();
  void UnlockAction();
  void RepairAction();
  void SkipAction();
  void ResprayAction();
  void UpgradesAction();
  void CycleCarNextAction();
  void CycleCarPrevAction();
  void InsufficientPowerConfirm();
  void CloseInsufficientPowerWindow();

  void ShowInsufficientPowerWindow(int requiredPower);
  void ToggleShowcaseMode();
  void ToggleShowcaseMode(bool enable, bool newCar);
  void ShowcaseTransitionFinished();
  // Called from CarDetailsUpgradeWindow::Hide before the base class hides that window, and skipped
  // if the window was not active.
  void UpgradeWindowHidden();
  bool CanUpgradeAnything() const;
  void ChooseCurrentCarAndContinue(bool force);
  void SetCarNotNew();
  void ToggleReady(bool) {}

  void CycleColor();
  void Buy();
  void Unlock();
  void Repair();
  void SkipRepair();

 private:
  void SlidePanelsIn();
  void SlidePanelsOut();
  void ShowSideArrows(bool shown);
  bool IsInsufficientPowerWindowOpen() const;
  bool IsUpgradeWindowOpen() const;

  CarData* carData = nullptr;
  CarDetailFlow currentFlow = CarDetailFlow::Race;
  float initialLeftPanePosition = 0.0f;
  bool isInShowcaseMode = false;
  bool isInTransition = false;
  // Stays at -1 until a required power is stored, which tells "not asked yet" from a real
  // requirement.
  int insufficientPowerRequired = -1;
};
