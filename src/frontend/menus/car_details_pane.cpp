/*
 * Shows one car with its stats, price, lock and buttons, and carries out buying, unlocking,
 * repairing, upgrading and picking it. Refresh is the centre: it derives the whole display from
 * carData and currentFlow, and the actions end in it after changing the car. Timed steps go
 * through Invoke by reflected name, among them the redraw when a repair or upgrade delay runs out.
 * Spending passes through one helper that asks first and acts after the payment succeeds. The
 * panels slide away for showcase mode and for the upgrade window, and isInTransition blocks a
 * second showcase toggle while the first is moving.
 */
#include "frontend/menus/car_details_pane.h"

#include <functional>

#include "data/car_data.h"
#include "data/notification_sink.h"
#include "data/car_data_manager.h"
#include "data/data_manager.h"
#include "data/player_data.h"
#include "frontend/menus/car_details_upgrade_window.h"
#include "frontend/menus/menu_car_showcase.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/popup_manager.h"
#include "frontend/popups/window.h"
#include "frontend/widgets/car_stat_bar.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

// Local y positions on screen (In) and parked (Out). The car picker leaves upwards, from 0.85 to
// 1.5, and the bottom bar downwards, from -0.63 to -1.6.
constexpr float carPickIn = 0.85f, carPickOut = 1.5f;
constexpr float bottomBarIn = -0.63f, bottomBarOut = -1.6f;
// Added to the left pane's own starting y, so a pane placed at 0.1 is parked at 2.1.
constexpr float leftPaneOffset = 2.0f;

void SetLocalY(engine::GameObject& object, float y) {
  // The whole position is read and written back so that x and z keep their values.
  engine::Vector3 p = object.transform().LocalPosition();
  p.y = y;
  object.transform().SetLocalPosition(p);
}

void SetText(const engine::Ref<engine::TextMesh>& display, const std::string& text) {
  if (display) display->text = text;
}

void AskNotifications() {
  LocalNotificationSink::Current().AskForNotifs();
}

// The spend pattern: the insufficient-funds popup for a price the player cannot pay, else the
// confirmation, whose action runs only when the price is really taken then.
void AskToSpend(const Price& price, const std::string& title, const std::string& body, const std::string& button,
                std::function<void()> onPaid) {
  // Checked here to choose the popup and again on confirmation, because the balance may change
  // while the popup is open.
  if (!PlayerData::CanSpendResources(price)) {
    PopupManager::CreateInsufficientFundsPopup(price);
    return;
  }
  // The price is copied into the action, which runs after this function has returned and the
  // caller's Price may be gone.
  PopupManager::CreateSpendConfirmPopup(
      price,
      [price, onPaid = std::move(onPaid)] {
        if (PlayerData::TrySpendingResources(price)) onPaid();
      },
      nullptr, title, body, button);
}

}  // namespace

void CarDetailsPane::LoadCarDetails(CarData* data, CarDetailFlow flow) {
  // Stored before loading, because the load refreshes at once and Refresh picks the buttons from
  // the flow.
  currentFlow = flow;
  LoadCarDetails(data);
}

void CarDetailsPane::LoadCarDetails(CarData* data) {
  // The car is borrowed, not owned. A null car leaves the old display standing, since Refresh
  // returns at once.
  carData = data;
  Refresh();
}

void CarDetailsPane::Init() {
  Pane::Init();
  if (newCarLabel) newCarLabel->Init();
  // Must be read before the first slide: both slides compute the left pane's targets from it, and
  // reading it while parked would shift the pane for good.
  if (leftPane) initialLeftPanePosition = leftPane->transform().LocalPosition().y;
}

// Brings the display in line with the car. The branches are tried in order: owned, unlocked but
// not owned, locked, and last a car whose level has just been reached.
void CarDetailsPane::Refresh() {
  if (!carData) return;
  CarData& car = *carData;
  // The car updates itself before its values are read below.
  car.Refresh(true);
  SetText(carNameDisplay, car.displayName);
  // Shows the window again for the current car, so cycling cars with the window open changes its
  // contents too.
  if (IsUpgradeWindowOpen()) upgradeWindow->Show(&car);
  if (carShowcase) {
    carShowcase->ShowCar(car.model);
    carShowcase->SetColor(car.CurrentPlayerMenuColor());
  }
  if (hitPointsBar) hitPointsBar->SetForActual(car.hitPoints, car.RemainingPlayerHitpoints());
  if (accelerationBar) accelerationBar->SetForActual(car.dtData.accelTime);
  if (maxSpeedBar) maxSpeedBar->SetForActual(car.dtData.maxSpeed);
  if (nitroSpeedBar) nitroSpeedBar->SetForActual(car.nitroData.maxSpeed);
  if (nitroAmountBar) nitroAmountBar->SetForActual(car.nitroData.tanks);
  // Drops a redraw still pending from an earlier call or another car; the branches below schedule
  // a new one if a delay is running. Without this, repeated calls would pile up timers.
  CancelInvoke("Refresh");

  const bool inGarage = currentFlow == CarDetailFlow::Garage;
  const bool colourable = car.HasColors();
  if (car.IsOwned()) {
    if (car.isNew) {
      // Does nothing if the showcase is already on or moving, so a second Refresh for the same new
      // car does not restart the slide.
      ToggleShowcaseMode(true, true);
      if (newCarLabel) {
        newCarLabel->Toggle(true);
        newCarLabel->PlayDelayed(5.0f);
      }
      // The mark is cleared a little later by name, after which a Refresh treats the car as an
      // ordinary one.
      Invoke("SetCarNotNew", 1.0f);
      ShowSideArrows(false);
    } else if (newCarLabel) {
      newCarLabel->Toggle(false);
    }
    if (car.HasRepairDelay()) {
      // Repair is handled first and its lock shows the upgrade delay alongside. The redraw is
      // timed by the shorter delay, so when the repair ends first, the next pass leaves this
      // branch and shows the upgrade delay alone.
      if (lockDisplay) lockDisplay->ShowTimeLock(car.RepairDelay(), car.LongestUpgradeDelay());
      if (buttons) buttons->SetForState(CarState::BeingRepaired, inGarage, colourable);
      if (priceDisplay) priceDisplay->SetPrice("Skip repair:", car.GetRepairSkipPrice());
      Invoke("Refresh", static_cast<float>(car.GetShorterDelay()));
    } else {
      if (car.HasAnythingToRepair()) {
        if (buttons) buttons->SetForState(CarState::Repairable, inGarage, colourable);
        if (priceDisplay) priceDisplay->SetPriceAndTime("Repair for:", car.GetRepairPrice(), car.GetRepairTime());
      } else {
        if (priceDisplay) priceDisplay->Hide();
        if (buttons) buttons->SetForState(CarState::Ready, inGarage, colourable);
      }
      if (lockDisplay) lockDisplay->Hide();
      if (car.HasUpgradeDelay()) {
        // The lock was hidden just above and comes back with 0 for repair. The buttons keep the
        // Ready or Repairable state, so an upgrade in progress does not by itself block playing.
        if (lockDisplay) lockDisplay->ShowTimeLock(0, car.LongestUpgradeDelay());
        Invoke("Refresh", static_cast<float>(car.GetShorterDelay()));
      }
    }
  } else if (car.IsUnlocked()) {
    if (buttons) buttons->SetForState(CarState::Unlocked, inGarage, colourable);
    if (priceDisplay) priceDisplay->SetPrice("Buy for:", car.buyCost);
    if (lockDisplay) lockDisplay->Hide();
  } else if (PlayerData::Level() < car.unlockLevel || car.unlockLevel == -1) {
    // With unlockLevel 5 a player at level 4 lands here, while level 5 goes on to the last branch.
    // The value -1 needs its own test: level 4 is not below -1, so the comparison alone would
    // unlock the car for free.
    if (buttons) buttons->SetForState(CarState::Locked, inGarage, colourable);
    if (priceDisplay) priceDisplay->SetPrice("Unlock for:", car.unlockCost);
    if (lockDisplay) lockDisplay->ShowLevelLock(car.unlockLevel, car.unlockCost);
  } else {
    // The level is high enough, so the car is unlocked without payment and becomes the last chosen
    // one. The second Refresh then takes an earlier branch, which relies on Unlock() having
    // changed the car's state. Returning here keeps the lines below from running twice.
    car.Unlock();
    DataManager::Instance().carDataManager.SetLastChosen(&car);
    Refresh();
    return;
  }
  SetText(currentPowerDisplay, std::to_string(car.GetCurrentPower()));
  SetText(maxPowerDisplay, "(MAX: " + std::to_string(car.GetMaxPower()) + ")");
  if (upgradeExclamationMark) upgradeExclamationMark->SetActive(CanUpgradeAnything());
}

void CarDetailsPane::WillShow() {
  if (IsUpgradeWindowOpen()) upgradeWindow->Hide();
  Pane::WillShow();
}

// Runs its own sequence: prepare now, and report ShowFinished once the slide time has passed.
void CarDetailsPane::Show() {
  WillShow();
  Invoke("ShowFinished", slideTime);
  // A new car is presented in showcase mode with the panels away, so they are not slid in here.
  if (!carData || !carData->isNew) SlidePanelsIn();
  if (carShowcase) carShowcase->Show();
}

void CarDetailsPane::Hide() {
  WillHide();
  SlidePanelsOut();
  // Delayed so that the panels can finish sliding out first.
  Invoke("HideFinished", slideTime);
}

void CarDetailsPane::WillHide() {
  if (carShowcase) carShowcase->Hide();
  if (upgradeWindow) upgradeWindow->Hide();
  Pane::WillHide();
}

// False while a window is open, the showcase is on or a transition runs; PrepareToHide clears
// these step by step.
bool CarDetailsPane::CanHide() {
  return !IsUpgradeWindowOpen() && !IsInsufficientPowerWindowOpen() && !isInShowcaseMode && !isInTransition;
}

// Closes one layer per call, the power window before the upgrade window before the showcase. While
// a transition runs, the showcase call has no effect.
void CarDetailsPane::PrepareToHide() {
  if (IsInsufficientPowerWindowOpen()) {
    CloseInsufficientPowerWindow();
  } else if (IsUpgradeWindowOpen()) {
    upgradeWindow->Hide();
  } else {
    ToggleShowcaseMode(false, false);
  }
}

bool CarDetailsPane::IsInsufficientPowerWindowOpen() const {
  return insufficientPowerWindow && insufficientPowerWindow->IsActive();
}

bool CarDetailsPane::IsUpgradeWindowOpen() const { return upgradeWindow && upgradeWindow->IsActive(); }

void CarDetailsPane::PlayAction() {
  engine::Log::Info("PlayAction");
  if (carData && carData->IsOwned()) ChooseCurrentCarAndContinue(false);
}

// Same ownership check as PlayAction, but passes force as true to MenuControl::CarPicked.
void CarDetailsPane::PlayAnywayAction() {
  if (carData && carData->IsOwned()) ChooseCurrentCarAndContinue(true);
}

void CarDetailsPane::BuyAction() { Buy(); }

void CarDetailsPane::UnlockAction() { Unlock(); }

void CarDetailsPane::RepairAction() {
  if (carData && carData->IsOwned()) Repair();
}

void CarDetailsPane::SkipAction() { SkipRepair(); }

void CarDetailsPane::ResprayAction() { CycleColor(); }

void CarDetailsPane::UpgradesAction() {
  if (!carData || !carData->IsOwned() || !upgradeWindow) return;
  // UpgradeWindowHidden is the counterpart that brings the panels and arrows back.
  upgradeWindow->Show(carData);
  ShowSideArrows(false);
  SlidePanelsOut();
}

void CarDetailsPane::CycleCarNextAction() {
  MenuControl* menu = MenuControl::instance.Get();
  if (!menu) return;
  // Upgrades need an owned car, so with the window open cycling is limited to owned ones.
  if (IsUpgradeWindowOpen()) {
    menu->ChooseNextOwnedCar();
  } else {
    menu->ChooseNextCar();
  }
}

void CarDetailsPane::CycleCarPrevAction() {
  MenuControl* menu = MenuControl::instance.Get();
  if (!menu) return;
  if (IsUpgradeWindowOpen()) {
    menu->ChoosePreviousOwnedCar();
  } else {
    menu->ChoosePreviousCar();
  }
}

void CarDetailsPane::ShowInsufficientPowerWindow(int requiredPower) {
  if (!carData) return;
  SetText(insufficientPowerDisplay, std::to_string(requiredPower));
  SetText(insufficientPowerCurrent, std::to_string(carData->GetCurrentPower()));
  // Compares the car's ceiling, not its current power. For a required 450, a car that can reach
  // 400 gets "Buy" and one that can reach 500 gets "Tuning"; reaching exactly 450 also means
  // tuning.
  if (carData->GetMaxPower() < requiredPower) {
    SetText(insufficientPowerBodyDisplay, "You need car\nwith more power!");
    SetText(insufficientPowerButtonDisplay, "Buy");
  } else {
    SetText(insufficientPowerBodyDisplay, "Your car needs\nmore power!");
    SetText(insufficientPowerButtonDisplay, "Tuning");
  }
  if (insufficientPowerWindow) insufficientPowerWindow->Show();
  // Kept so that the confirm button decides by the same number the texts were chosen with.
  insufficientPowerRequired = requiredPower;
}

void CarDetailsPane::InsufficientPowerConfirm() {
  if (carData && carData->GetMaxPower() < insufficientPowerRequired) {
    const CarDataManager& cars = DataManager::Instance().carDataManager;
    CarData* stronger = nullptr;
    // Takes the first car in list order whose maximum exceeds the requirement. For 450 and maxima
    // 300, 400, 600, 700 that is the 600 car. If none does, the last car is shown; an empty list
    // leaves the current car in place.
    for (int i = 0; i < cars.Count() && !stronger; ++i) {
      if (cars[i]->GetMaxPower() > insufficientPowerRequired) stronger = cars[i];
    }
    if (!stronger && cars.Count() > 0) stronger = cars[cars.Count() - 1];
    if (stronger) LoadCarDetails(stronger);
  } else {
    UpgradesAction();
  }
  CloseInsufficientPowerWindow();
}

void CarDetailsPane::CloseInsufficientPowerWindow() {
  if (insufficientPowerWindow) insufficientPowerWindow->Hide();
}

void CarDetailsPane::ToggleShowcaseMode() { ToggleShowcaseMode(!isInShowcaseMode, false); }

void CarDetailsPane::ToggleShowcaseMode(bool enable, bool newCar) {
  // Ignores a request for the current mode and a toggle during a slide, so two opposite animations
  // do not run against each other.
  if (isInTransition || isInShowcaseMode == enable) return;
  isInTransition = true;
  if (enable) {
    SlidePanelsOut();
    if (carShowcase) carShowcase->ToggleShowcaseMode(true, slideTime, newCar);
    isInShowcaseMode = true;
  } else {
    SlidePanelsIn();
    if (carShowcase) carShowcase->ToggleShowcaseMode(false, slideTime, false);
    // The new-car label belongs to the showcase and goes away with it.
    if (newCarLabel && newCarLabel->IsActive()) newCarLabel->Toggle(false);
    isInShowcaseMode = false;
  }
  // Releases the guard set above; until this runs, further toggles are refused and CanHide() stays
  // false.
  Invoke("ShowcaseTransitionFinished", slideTime);
}

void CarDetailsPane::ShowcaseTransitionFinished() { isInTransition = false; }

void CarDetailsPane::UpgradeWindowHidden() {
  SlidePanelsIn();
  ShowSideArrows(true);
  // Power, stat bars and the exclamation mark are read again, as upgrades may have changed them.
  Refresh();
}

bool CarDetailsPane::CanUpgradeAnything() const {
  if (!carData || !carData->IsOwned()) return false;
  for (CarStatType type : {CarStatType::Acceleration, CarStatType::MaxSpeed, CarStatType::NitroSpeed,
                           CarStatType::NitroAmount}) {
    const DataProperty& stat = carData->GetStatData(type);
    // HasNextLevel() is tested first so that NextCost() is not asked for a stat already at its
    // top. One affordable stat is enough to return true.
    if (stat.HasNextLevel() && PlayerData::CanSpendResources(Price::WithGold(stat.NextCost()))) return true;
  }
  return false;
}

void CarDetailsPane::ChooseCurrentCarAndContinue(bool force) {
  // The play actions check ownership already; this adds the rule that a car under repair cannot be
  // picked.
  if (!carData || !carData->IsOwned() || carData->HasRepairDelay()) {
    engine::Log::Error("[CarDetails] Starting with invalid car!");
    return;
  }
  if (MenuControl::instance) MenuControl::instance->CarPicked(carData, force);
}

void CarDetailsPane::SetCarNotNew() {
  if (carData) carData->SetNotNew();
}

void CarDetailsPane::CycleColor() {
  if (!carData) return;
  // The colour changes without a popup or price, and just the showcase is updated rather than the
  // full pane.
  carData->CycleColorForward();
  if (carShowcase) carShowcase->SetColor(carData->CurrentPlayerMenuColor());
}

void CarDetailsPane::Buy() {
  if (!carData) return;
  engine::Log::Info("[CarDetails] Trying to buy");
  // The car is captured on its own because carData may point to another car by the time the player
  // confirms. The Ref to the pane tests empty if the pane is gone, so the purchase still goes
  // through without a redraw.
  CarData* car = carData;
  engine::Ref<CarDetailsPane> self(this);
  AskToSpend(car->buyCost, "Buy", "Do you want to buy\n" + car->displayName + "?", "BUY", [self, car] {
    car->Buy();
    if (self) self->Refresh();
  });
}

void CarDetailsPane::Unlock() {
  if (!carData) return;
  engine::Log::Info("[CarDetails] Trying to unlock");
  CarData* car = carData;
  engine::Ref<CarDetailsPane> self(this);
  AskToSpend(car->unlockCost, "Unlock", "Do you want to unlock\n" + car->displayName + "?", "UNLOCK", [self, car] {
    // The unlock price covers both steps: after one payment the car is unlocked and bought, with
    // no second question about buyCost.
    car->Unlock();
    car->Buy();
    if (self) self->Refresh();
  });
}

void CarDetailsPane::Repair() {
  if (!carData) return;
  // Both checks come before the popup, so the player is not asked to pay for a repair that cannot
  // start.
  if (!carData->HasAnythingToRepair()) {
    engine::Log::Warning("[CarDetails/Repair] Nothing to repair");
    return;
  }
  if (carData->HasRepairDelay()) {
    engine::Log::Warning("[CarDetails/Repair] Car has delay remaining");
    return;
  }
  CarData* car = carData;
  engine::Ref<CarDetailsPane> self(this);
  AskToSpend(car->GetRepairPrice(), "Repair", "Are you sure you want to repair?", "REPAIR", [self, car] {
    // Paying starts the repair delay instead of mending the car at once; the Refresh that follows
    // then shows the car as being repaired. Permission for notifications is asked last, when there
    // is a delay to wait for.
    car->SetRepairDelay(car->GetRepairTime());
    if (self) self->Refresh();
    AskNotifications();
  });
}

void CarDetailsPane::SkipRepair() {
  if (!carData) return;
  engine::Log::Info("[CarDetails] Trying to skip delay");
  // Fixed when asking, so the sum taken is the sum shown even if time passes before the answer.
  const Price price = carData->GetRepairSkipPrice();
  // This just logs; AskToSpend below repeats the test and shows the insufficient-funds popup.
  if (!PlayerData::CanSpendResources(price)) engine::Log::Warning("[CarDetails/Upgrade] Not enough resources");
  CarData* car = carData;
  engine::Ref<CarDetailsPane> self(this);
  AskToSpend(price, "Repair", "Are you sure you want to skip?", "SKIP", [self, car] {
    car->FinishRepair();
    if (self) self->Refresh();
  });
}

void CarDetailsPane::ShowSideArrows(bool shown) {
  if (sideArrows) sideArrows->SetActive(shown);
}

void CarDetailsPane::SlidePanelsIn() {
  const auto slide = [](const engine::Ref<engine::GameObject>& part, float from, float to) {
    if (!part) return;
    // A tween still running is cancelled and the part placed at its parked position, so the entry
    // starts from the same spot even after an interrupted slide. OutBack overshoots slightly
    // before settling.
    engine::Tween::Cancel(*part);
    SetLocalY(*part, from);
    engine::Tween::MoveLocalY(*part, to, slideTime).SetEase(engine::Ease::OutBack);
  };
  slide(carPick, carPickOut, carPickIn);
  slide(bottomBar, bottomBarOut, bottomBarIn);
  slide(leftPane, initialLeftPanePosition + leftPaneOffset, initialLeftPanePosition);
  ShowSideArrows(true);
}

void CarDetailsPane::SlidePanelsOut() {
  const auto slide = [](const engine::Ref<engine::GameObject>& part, float to) {
    if (!part) return;
    // No start position is set here, so the part leaves from wherever it is, even halfway through
    // sliding in.
    engine::Tween::Cancel(*part);
    engine::Tween::MoveLocalY(*part, to, slideTime).SetEase(engine::Ease::InBack);
  };
  slide(carPick, carPickOut);
  slide(bottomBar, bottomBarOut);
  slide(leftPane, initialLeftPanePosition + leftPaneOffset);
  ShowSideArrows(false);
}

// Refresh, SetCarNotNew and ShowcaseTransitionFinished are registered because Invoke calls them by
// these strings; a changed string must be changed in both places or the timed step is lost. The
// remaining methods are actions for controls to call by name.
void CarDetailsPane::DeclareType() {
  engine::Reflect<CarDetailsPane>("CarDetailsPane")
      .Base<Pane>()
      .Field("upgradeWindow", &CarDetailsPane::upgradeWindow)
      .Field("carNameDisplay", &CarDetailsPane::carNameDisplay)
      .Field("hitPointsBar", &CarDetailsPane::hitPointsBar)
      .Field("accelerationBar", &CarDetailsPane::accelerationBar)
      .Field("maxSpeedBar", &CarDetailsPane::maxSpeedBar)
      .Field("nitroSpeedBar", &CarDetailsPane::nitroSpeedBar)
      .Field("nitroAmountBar", &CarDetailsPane::nitroAmountBar)
      .Field("lockDisplay", &CarDetailsPane::lockDisplay)
      .Field("carShowcase", &CarDetailsPane::carShowcase)
      .Field("buttons", &CarDetailsPane::buttons)
      .Field("priceDisplay", &CarDetailsPane::priceDisplay)
      .Field("leftPane", &CarDetailsPane::leftPane)
      .Field("bottomBar", &CarDetailsPane::bottomBar)
      .Field("carPick", &CarDetailsPane::carPick)
      .Field("newCarLabel", &CarDetailsPane::newCarLabel)
      .Field("currentPowerDisplay", &CarDetailsPane::currentPowerDisplay)
      .Field("maxPowerDisplay", &CarDetailsPane::maxPowerDisplay)
      .Field("sideArrows", &CarDetailsPane::sideArrows)
      .Field("insufficientPowerWindow", &CarDetailsPane::insufficientPowerWindow)
      .Field("insufficientPowerCurrent", &CarDetailsPane::insufficientPowerCurrent)
      .Field("insufficientPowerDisplay", &CarDetailsPane::insufficientPowerDisplay)
      .Field("insufficientPowerBodyDisplay", &CarDetailsPane::insufficientPowerBodyDisplay)
      .Field("insufficientPowerButtonDisplay", &CarDetailsPane::insufficientPowerButtonDisplay)
      .Field("prevCarButton", &CarDetailsPane::prevCarButton)
      .Field("nextCarButton", &CarDetailsPane::nextCarButton)
      .Field("upgradeExclamationMark", &CarDetailsPane::upgradeExclamationMark)
      .Method("Refresh", &CarDetailsPane::Refresh)
      .Method("SetCarNotNew", &CarDetailsPane::SetCarNotNew)
      .Method("ShowcaseTransitionFinished", &CarDetailsPane::ShowcaseTransitionFinished)
      .Method("PlayAction", &CarDetailsPane::PlayAction)
      .Method("PlayAnywayAction", &CarDetailsPane::PlayAnywayAction)
      .Method("BuyAction", &CarDetailsPane::BuyAction)
      .Method("UnlockAction", &CarDetailsPane::UnlockAction)
      .Method("RepairAction", &CarDetailsPane::RepairAction)
      .Method("SkipAction", &CarDetailsPane::SkipAction)
      .Method("ResprayAction", &CarDetailsPane::ResprayAction)
      .Method("UpgradesAction", &CarDetailsPane::UpgradesAction)
      .Method("CycleCarNextAction", &CarDetailsPane::CycleCarNextAction)
      .Method("CycleCarPrevAction", &CarDetailsPane::CycleCarPrevAction)
      .Method("InsufficientPowerConfirm", &CarDetailsPane::InsufficientPowerConfirm)
      .Method("CloseInsufficientPowerWindow", &CarDetailsPane::CloseInsufficientPowerWindow);
}
