/*
 * Stores the car to show and passes it to the controller for racing; loading a car also resets the
 * insufficient-power mark.
 */
#include "frontend/menus/race_flow_panes.h"

#include "frontend/menus/menu_control.h"

void CarDetailsPane::LoadCarDetails(CarData* carToShow, CarDetailFlow detailFlow) {
  flow = detailFlow;
  LoadCarDetails(carToShow);
}

void CarDetailsPane::LoadCarDetails(CarData* carToShow) {
  car = carToShow;
  insufficientPower = -1;
}

void CarDetailsPane::RaceAction() {
  if (MenuControl::instance) MenuControl::instance->CarPicked(car, false);
}
