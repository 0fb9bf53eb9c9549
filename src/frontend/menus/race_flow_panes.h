#pragma once
#include "frontend/menus/pane.h"

class CarData;

enum class CarDetailFlow { Garage = 0, Race = 1 };

// One car, seen from the garage or on the way to a race.
class CarDetailsPane : public Pane {
 public:
  CarData* car = nullptr;
  CarDetailFlow flow = CarDetailFlow::Garage;
  // The power the insufficient-power window last asked about; -1 while it was not shown.
  int insufficientPower = -1;

  virtual void LoadCarDetails(CarData* carToShow, CarDetailFlow detailFlow);
  virtual void LoadCarDetails(CarData* carToShow);
  virtual void ShowInsufficientPowerWindow(int power) { insufficientPower = power; }
  // Races the chosen map in the car shown.
  void RaceAction();
};
