#pragma once
#include "data/price.h"
#include "frontend/popups/window.h"
#include "platform/scene/ref.h"

class CarData;
class CarDetailsPane;
class CarDetailsUpgradeWindow;
class CarStatBar;
class ColoredMenuButtonWithLabel;
class DataProperty;
namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One upgradeable stat in the upgrade window: the stat now and with its next level, the power
// gained, and the next upgrade's gold price and time, or while it runs, its countdown and the
// VIP price of skipping the rest.
class CarDetailsUpgradeGroup : public engine::Behaviour {
 public:
  static void DeclareType();
  enum class UpgradeState { ReadyToUpgrade = 0, Upgrading = 1, CantUpgrade = 2 };

  engine::Ref<CarDetailsUpgradeWindow> parent;
  engine::Ref<CarStatBar> currentStatBar;
  engine::Ref<CarStatBar> nextUpgradeStatBar;
  engine::Ref<engine::TextMesh> powerDisplay;
  engine::Ref<engine::GameObject> timeGroup;
  engine::Ref<engine::TextMesh> timeDisplay;
  engine::Ref<engine::GameObject> priceGroup;
  engine::Ref<engine::TextMesh> priceDisplay;
  engine::Ref<engine::SpriteRenderer> priceIcon;
  engine::Ref<ColoredMenuButtonWithLabel> button;
  engine::Ref<engine::GameObject> exclamationMark;

  void Set(DataProperty* property, int value);
  void Set(DataProperty* property);
  void Refresh(int value);
  void Refresh();

  void Upgrade();
  void Skip();
  void ConfirmUpgrade();
  void ConfirmSkip();

  void StartTicker(int seconds);
  void Tick();
  void StopTicker();
  void SetUpgradeTime(int upgradeSeconds);
  void SetPrice(const Price& price);
  void SetButton(UpgradeState state);

  const DataProperty* Property() const { return currentDataProperty; }
  const Price& CurrentPrice() const { return currentPrice; }
  int SecondsToGo() const { return secondsToGo; }

 private:
  bool IsHitPointGroup() const;
  void WriteSeconds();

  DataProperty* currentDataProperty = nullptr;
  int secondsToGo = 0;
  bool hasCurrentValue = false;
  int currentValue = -1;
  Price currentPrice;
};

// The upgrade window over the car details screen: one group per upgradeable stat of the car.
class CarDetailsUpgradeWindow : public Window {
 public:
  static void DeclareType();
  engine::Ref<CarDetailsPane> control;
  engine::Ref<CarDetailsUpgradeGroup> hitPointsGroup;
  engine::Ref<CarDetailsUpgradeGroup> accelerationGroup;
  engine::Ref<CarDetailsUpgradeGroup> maxSpeedGroup;
  engine::Ref<CarDetailsUpgradeGroup> nitroSpeedGroup;
  engine::Ref<CarDetailsUpgradeGroup> nitroTanksGroup;

  using Window::Show;
  void Show(CarData* carData);
  void Refresh();
  void HPUpgradeFinished();
  void SaveCar();
  void CloseAction();
  void Hide() override;

  CarData* Car() const { return data; }

 private:
  CarData* data = nullptr;
};
