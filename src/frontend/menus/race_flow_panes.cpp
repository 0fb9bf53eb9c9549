#include "frontend/menus/race_flow_panes.h"

void GameModePane::Load(ChapterData* chapterToShow, bool refresh) {
  chapter = chapterToShow;
  if (refresh) Refresh();
}

void MapPane::Load(GameModeData* mode, int focus) {
  Clear();
  parentMode = mode;
  focusedPosition = focus;
}

void CarDetailsPane::LoadCarDetails(CarData* carToShow, CarDetailFlow detailFlow) {
  flow = detailFlow;
  LoadCarDetails(carToShow);
}

void CarDetailsPane::LoadCarDetails(CarData* carToShow) {
  car = carToShow;
  insufficientPower = -1;
}
