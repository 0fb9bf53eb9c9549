#pragma once
#include "frontend/menus/pane.h"

class CarData;
class ChapterData;
class GameModeData;

// The panes the controller loads on the way to a race. Each keeps what it was loaded with;
// the screens that draw them build on these.

// The game modes of a chapter.
class GameModePane : public Pane {
 public:
  ChapterData* chapter = nullptr;

  virtual void Load(ChapterData* chapterToShow, bool refresh);
  // The level-up window closed over it.
  virtual void LevelupWindowHidden() { Refresh(); }
};

// The maps of a game mode, focused on a card position counted from 1.
class MapPane : public Pane {
 public:
  GameModeData* parentMode = nullptr;
  int focusedPosition = 1;

  virtual void Load(GameModeData* mode, int focus);
  // Removes every map card.
  virtual void Clear() {}
};

// Every reward of a game mode's maps.
class MapRewardsPane : public Pane {
 public:
  GameModeData* mode = nullptr;

  virtual void Load(GameModeData* modeToShow) { mode = modeToShow; }
};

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
};
