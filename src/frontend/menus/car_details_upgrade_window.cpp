/*
 * Runs the window in which a car's stats are upgraded. Show binds each group to one DataProperty
 * inside the car, and the group's Refresh derives its bars, price, time and button from that
 * property: at its maximum, upgrading, or ready. The button leads to Upgrade or Skip, which check
 * the funds and ask for confirmation; the confirming step checks again, spends currentPrice,
 * changes the property and has the parent window save the car. Refresh sets currentPrice, so it
 * has to run before either action. It also completes an upgrade whose time is up.
 */
#include "frontend/menus/car_details_upgrade_window.h"

#include "core/clock/timer.h"
#include "data/car_data.h"
#include "data/notification_sink.h"
#include "data/player_data.h"
#include "data/sprite_manager.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/popups/popup_manager.h"
#include "frontend/widgets/car_stat_bar.h"
#include "frontend/widgets/menu_button.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Remembers the value, so that a later Refresh without arguments, such as the timed one, still
// draws with it.
void CarDetailsUpgradeGroup::Set(DataProperty* property, int value) {
  currentDataProperty = property;
  hasCurrentValue = true;
  currentValue = value;
  Refresh();
}

void CarDetailsUpgradeGroup::Set(DataProperty* property) {
  currentDataProperty = property;
  // Keeps a value set for an earlier property from being applied to this one.
  hasCurrentValue = false;
  Refresh();
}

void CarDetailsUpgradeGroup::Refresh(int value) {
  hasCurrentValue = true;
  currentValue = value;
  Refresh();
}

// Goes by the type of the linked bar; without a bar the group counts as an ordinary stat.
bool CarDetailsUpgradeGroup::IsHitPointGroup() const {
  return currentStatBar && currentStatBar->statType == CarStatType::HitPoints;
}

// Safe to repeat at any time, because it rebuilds the display from the property. It may also
// finish an upgrade and notify the parent.
void CarDetailsUpgradeGroup::Refresh() {
  // Clears the earlier ticks and the timed Refresh, so that repeated calls do not stack timers.
  CancelInvoke();
  if (!currentDataProperty) return;
  DataProperty& stat = *currentDataProperty;
  if (currentStatBar) {
    if (hasCurrentValue) {
      currentStatBar->SetForActual(stat, currentValue);
    } else {
      currentStatBar->SetForActual(stat);
    }
  }
  // At the top level there is no next cost or delay to read, so this case returns before the code
  // that asks for them.
  if (!stat.HasNextLevel()) {
    if (nextUpgradeStatBar) nextUpgradeStatBar->SetForMax();
    SetActive(priceGroup, false);
    SetActive(timeGroup, false);
    SetButton(UpgradeState::CantUpgrade);
    SetActive(exclamationMark, false);
    if (powerDisplay) powerDisplay->text = "MAX";
    return;
  }
  if (nextUpgradeStatBar) {
    if (hasCurrentValue) {
      nextUpgradeStatBar->SetForUpgrade(stat, currentValue);
    } else {
      nextUpgradeStatBar->SetForUpgrade(stat);
    }
  }
  SetActive(priceGroup, true);
  SetActive(timeGroup, true);
  // Shows the gain, not the total: going from 120 to 135 is written as "+15".
  if (powerDisplay) {
    // Appended rather than "+" + ...: GCC's -O3 reports a false overlap on the latter.
    powerDisplay->text = std::to_string(stat.NextPower() - stat.CurrentPower());
    powerDisplay->text.insert(0, 1, '+');
  }

  // Catches an upgrade that ran out while the window was closed as well as one that ends now. For
  // hit points, the parent also refills the car and refreshes the groups, this one included.
  if (stat.IsUpgrading() && stat.UpgradeSecondsLeft() <= 0) {
    stat.FinishUpgrade();
    if (IsHitPointGroup() && parent) parent->HPUpgradeFinished();
    // Draws the new level. The recursion ends because a finished property no longer counts as
    // upgrading.
    Refresh();
    return;
  }
  if (stat.IsUpgrading()) {
    StartTicker(stat.UpgradeSecondsLeft());
    // During an upgrade the price is the VIP cost of skipping, so currentPrice is what Skip will
    // charge.
    SetPrice(Price::WithVip(stat.NextSkipCost()));
    SetButton(UpgradeState::Upgrading);
    SetActive(exclamationMark, false);
    return;
  }
  StopTicker();
  SetUpgradeTime(stat.NextDelay());
  SetPrice(Price::WithGold(stat.NextCost()));
  SetButton(UpgradeState::ReadyToUpgrade);
  // Marks an upgrade the player can pay for now; having exactly the cost is enough.
  SetActive(exclamationMark, PlayerData::Gold() >= stat.NextCost());
}

void CarDetailsUpgradeGroup::Upgrade() {
  engine::Log::Info("[CarDetailsUpgradeGroup] Trying to upgrade: " + gameObject().Name());
  if (!PlayerData::CanSpendResources(currentPrice)) {
    PopupManager::CreateInsufficientFundsPopup(currentPrice);
    return;
  }
  // The answer arrives later, when this group may be gone, so the callback tests the reference
  // before using it.
  engine::Ref<CarDetailsUpgradeGroup> self(this);
  PopupManager::CreateSpendConfirmPopup(
      currentPrice, [self] { if (self) self->ConfirmUpgrade(); }, nullptr, "Upgrade",
      "Are you sure you want\n to upgrade this stat?", "UPGRADE");
}

void CarDetailsUpgradeGroup::ConfirmUpgrade() {
  // An upgrade that started or ran out of levels meanwhile is not paid for again.
  if (!currentDataProperty || currentDataProperty->IsUpgrading() || !currentDataProperty->HasNextLevel()) return;
  // Funds are checked again, as they may have changed while the popup was open. Paying comes
  // before StartUpgrade, so a failed payment leaves the stat untouched.
  if (!PlayerData::TrySpendingResources(currentPrice)) return;
  currentDataProperty->StartUpgrade();
  if (parent) {
    parent->SaveCar();
    // Refreshes all groups, since the gold just spent can change which of them show the
    // exclamation mark.
    parent->Refresh();
  }
  LocalNotificationSink::Current().AskForNotifs();
}

void CarDetailsUpgradeGroup::Skip() {
  if (!PlayerData::CanSpendResources(currentPrice)) {
    PopupManager::CreateInsufficientFundsPopup(currentPrice);
    return;
  }
  engine::Ref<CarDetailsUpgradeGroup> self(this);
  PopupManager::CreateSpendConfirmPopup(
      currentPrice, [self] { if (self) self->ConfirmSkip(); }, nullptr, "Skip Time",
      "Are you sure you want\n to skip the wait?", "SKIP");
}

void CarDetailsUpgradeGroup::ConfirmSkip() {
  // If the wait ended while the popup was open, there is nothing left to skip and nothing is
  // charged.
  if (!currentDataProperty || !currentDataProperty->IsUpgrading()) return;
  if (!PlayerData::TrySpendingResources(currentPrice)) return;
  currentDataProperty->FinishUpgrade();
  // Refills the hit points before the save below, so that the saved car includes them.
  if (IsHitPointGroup() && parent) parent->HPUpgradeFinished();
  if (parent) parent->SaveCar();
  Refresh();
}

// With 5 seconds left it writes 5 at once and lowers the counter to 4; the ticks then write 4, 3,
// 2 and 1, and Refresh is due at second 5 to finish the upgrade.
void CarDetailsUpgradeGroup::StartTicker(int seconds) {
  secondsToGo = seconds;
  WriteSeconds();
  if (secondsToGo > 0) --secondsToGo;
  InvokeRepeating("Tick", 1.0f, 1.0f);
  // The added second makes up for the decrement above. With 0 seconds the counter is not lowered,
  // and Refresh still comes a second later.
  Invoke("Refresh", static_cast<float>(secondsToGo) + 1.0f);
}

void CarDetailsUpgradeGroup::Tick() {
  WriteSeconds();
  if (secondsToGo > 0) --secondsToGo;
}

void CarDetailsUpgradeGroup::WriteSeconds() {
  if (timeDisplay) timeDisplay->text = Timer::FormatSeconds(static_cast<float>(secondsToGo));
}

void CarDetailsUpgradeGroup::StopTicker() { CancelInvoke("Tick"); }

// Shows the full duration of an upgrade not yet started; a delay of 0 reads "INSTANT".
void CarDetailsUpgradeGroup::SetUpgradeTime(int upgradeSeconds) {
  if (!timeDisplay) return;
  timeDisplay->text = upgradeSeconds == 0 ? "INSTANT" : Timer::FormatSeconds(static_cast<float>(upgradeSeconds));
}

void CarDetailsUpgradeGroup::SetPrice(const Price& price) {
  // Kept as well as drawn, because the funds checks and the payments use this stored price.
  currentPrice = price;
  const SpriteManager* sprites = SpriteManager::Instance();
  if (price.HasGoldPrice()) {
    if (priceDisplay) priceDisplay->text = std::to_string(price.Gold());
    if (priceIcon && sprites) priceIcon->sprite = sprites->menuGoldDark;
  } else if (price.HasVipPrice()) {
    if (priceDisplay) priceDisplay->text = std::to_string(price.Vip());
    if (priceIcon && sprites) priceIcon->sprite = sprites->menuVipDark;
  }
}

// The names given to the button are those of the methods registered in DeclareType, so the same
// button starts an upgrade or skips one, depending on the state.
void CarDetailsUpgradeGroup::SetButton(UpgradeState state) {
  if (!button) return;
  switch (state) {
    case UpgradeState::ReadyToUpgrade: button->ColoredMenuButton::Set(this, "Upgrade", MenuButtonColor::Green); break;
    case UpgradeState::Upgrading: button->ColoredMenuButton::Set(this, "Skip", MenuButtonColor::Yellow); break;
    case UpgradeState::CantUpgrade: button->Toggle(false); break;
  }
}

// With a null car the window is not shown, and data stays null, which turns the other methods that
// use it into no-ops.
void CarDetailsUpgradeWindow::Show(CarData* carData) {
  data = carData;
  if (!data) return;
  // The groups keep pointers into the car, so it must outlive their use. Hit points also pass the
  // remaining amount, as a damaged car has less than its maximum.
  if (hitPointsGroup) hitPointsGroup->Set(&data->hitPoints, data->RemainingPlayerHitpoints());
  if (accelerationGroup) accelerationGroup->Set(&data->dtData.accelTime);
  if (maxSpeedGroup) maxSpeedGroup->Set(&data->dtData.maxSpeed);
  if (nitroSpeedGroup) nitroSpeedGroup->Set(&data->nitroData.maxSpeed);
  if (nitroTanksGroup) nitroTanksGroup->Set(&data->nitroData.tanks);
  Window::Show();
}

void CarDetailsUpgradeWindow::Refresh() {
  if (!data) return;
  // Read afresh each time, because a repair or a finished upgrade changes the remaining amount.
  if (hitPointsGroup) hitPointsGroup->Refresh(data->RemainingPlayerHitpoints());
  for (const auto& group : {accelerationGroup, maxSpeedGroup, nitroSpeedGroup, nitroTanksGroup}) {
    if (group) group->Refresh();
  }
}

// Expects the property to be finished already, so that the refill goes up to the new maximum.
void CarDetailsUpgradeWindow::HPUpgradeFinished() {
  if (data) data->SetPlayerHPToMax();
  Refresh();
}

void CarDetailsUpgradeWindow::SaveCar() {
  if (!data) return;
  data->ForceCheckAchievs();
  data->Save();
}

void CarDetailsUpgradeWindow::CloseAction() { Hide(); }

void CarDetailsUpgradeWindow::Hide() {
  // Tested before the base class hides the window, so that hiding it again does not notify the
  // pane twice.
  if (IsActive() && control) control->UpgradeWindowHidden();
  Window::Hide();
}

void CarDetailsUpgradeGroup::DeclareType() {
  // Refresh, Tick, Upgrade and Skip are looked up by these names from timers and the button. The
  // cast on Refresh picks the overload without arguments.
  engine::Reflect<CarDetailsUpgradeGroup>("CarDetailsUpgradeGroup")
      .Base<engine::Behaviour>()
      .Field("parent", &CarDetailsUpgradeGroup::parent)
      .Field("currentStatBar", &CarDetailsUpgradeGroup::currentStatBar)
      .Field("nextUpgradeStatBar", &CarDetailsUpgradeGroup::nextUpgradeStatBar)
      .Field("powerDisplay", &CarDetailsUpgradeGroup::powerDisplay)
      .Field("timeGroup", &CarDetailsUpgradeGroup::timeGroup)
      .Field("timeDisplay", &CarDetailsUpgradeGroup::timeDisplay)
      .Field("priceGroup", &CarDetailsUpgradeGroup::priceGroup)
      .Field("priceDisplay", &CarDetailsUpgradeGroup::priceDisplay)
      .Field("priceIcon", &CarDetailsUpgradeGroup::priceIcon)
      .Field("button", &CarDetailsUpgradeGroup::button)
      .Field("exclamationMark", &CarDetailsUpgradeGroup::exclamationMark)
      .Method("Refresh", static_cast<void (CarDetailsUpgradeGroup::*)()>(&CarDetailsUpgradeGroup::Refresh))
      .Method("Tick", &CarDetailsUpgradeGroup::Tick)
      .Method("Upgrade", &CarDetailsUpgradeGroup::Upgrade)
      .Method("Skip", &CarDetailsUpgradeGroup::Skip);
}

void CarDetailsUpgradeWindow::DeclareType() {
  engine::Reflect<CarDetailsUpgradeWindow>("CarDetailsUpgradeWindow")
      .Base<Window>()
      .Field("control", &CarDetailsUpgradeWindow::control)
      .Field("hitPointsGroup", &CarDetailsUpgradeWindow::hitPointsGroup)
      .Field("accelerationGroup", &CarDetailsUpgradeWindow::accelerationGroup)
      .Field("maxSpeedGroup", &CarDetailsUpgradeWindow::maxSpeedGroup)
      .Field("nitroSpeedGroup", &CarDetailsUpgradeWindow::nitroSpeedGroup)
      .Field("nitroTanksGroup", &CarDetailsUpgradeWindow::nitroTanksGroup)
      .Method("CloseAction", &CarDetailsUpgradeWindow::CloseAction);
}
