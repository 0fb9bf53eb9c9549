#pragma once
#include <map>
#include <vector>

#include "core/backkey/escape_backable.h"
#include "frontend/menus/pane_type.h"
#include "frontend/widgets/menu_input_gate.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class CarData;
class CarDataManager;
class CarDetailsPane;
class ChapterData;
class ChapterDataManager;
class GameModeData;
class GameModePane;
class LevelUpWindow;
class MainPane;
class MapData;
class MapPane;
class MapRewardsPane;
class MusicController;
class Pane;
class PlayerInfoBar;
class Window;

// The menu scene's controller: the stack of panes (its top is the pane on screen), the choices
// on the way to a race (chapter, mode, map, car), the race start and the return from a race.
class MenuControl : public engine::Behaviour, public IEscapeBackable {
 public:
  static void DeclareType();
  static engine::Ref<MenuControl> instance;
  // The menu's input gate, shared with the widgets below the menus.
  static inline bool& inputEnabled = MenuInputGate::open;
  static engine::Event<> leftResult;
  // Raised as this menu starts on a finished race's results, before the top pane shows.
  engine::Event<> returnedFromRace;

  engine::Ref<MainPane> mainPane;
  engine::Ref<Pane> chapterPane;
  engine::Ref<GameModePane> gameModePane;
  engine::Ref<MapPane> mapPane;
  engine::Ref<CarDetailsPane> carDetailsPane;
  engine::Ref<Pane> resultsPane;
  engine::Ref<MapRewardsPane> mapRewardsPane;
  engine::Ref<Pane> shopPane;
  engine::Ref<Pane> optionsPane;
  engine::Ref<Pane> achievPane;
  engine::Ref<PlayerInfoBar> playerInfoBar;
  engine::Ref<Window> exitWindow;
  engine::Ref<Window> galleryWindow;
  engine::Ref<LevelUpWindow> levelUpWindow;
  engine::Ref<MusicController> musicController;

  CarDataManager* carDatas = nullptr;
  ChapterDataManager* chapterDatas = nullptr;
  CarData* chosenCar = nullptr;
  ChapterData* chosenChapter = nullptr;
  GameModeData* chosenGameMode = nullptr;
  MapData* chosenMap = nullptr;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ShowPane(PaneType paneToShow, bool canBackToPrevious);
  void GoBack();
  void GoBackTo(PaneType paneToBackTo);
  void ShowTopPane();
  void ToggleBottomBar(bool shouldShow);
  void RefreshCurrentPane();
  PaneType GetCurrentPaneType() const;
  // The stack from the bottom (the main pane) to the top.
  std::vector<PaneType> StackTypes() const;
  bool IsRegistered(PaneType type) const { return Find(type) != nullptr; }

  void PaneWillHide(Pane& pane);
  void PaneShown(Pane& pane);
  void PaneHidden(Pane& pane);

  void ShowSinglePlayer();
  void ShowOptions();
  void ShowShop();
  void ChapterPicked(ChapterData* chapter);
  void GameModePicked(GameModeData* mode);
  void MapPicked(MapData* map);
  void ShowRewardsForCurrentGameMode();
  void ShowCarDetails(CarData* car);
  void CarPicked(CarData* car, bool force);
  void TryGoRace();
  void GoRace();
  void ShowRecommendedCar();
  void ChooseNextCar();
  void ChoosePreviousCar();
  void ChooseNextOwnedCar();
  void ChoosePreviousOwnedCar();
  void ChooseLastCar();
  void ChooseLastChapter();
  void ChooseHighestRace();
  void StartFromRaceResults();
  void LeftResults();
  void LevelupWindowHidden();
  void PlayerDataChanged();

  void ShowExitWindow();
  void HideExitWindow();
  bool IsExitWindowVisible() const;
  void ShowGalleryWindow();
  void QuitAction();
  void EscapeButtonAction() override;

 private:
  void Register(Pane* pane);
  Pane* Find(PaneType type) const;
  Pane* Top() const;
  // Every pane type in the order the registry is built.
  void BuildRegistry();
  // The insufficient-funds popup when the chosen map's entry price cannot be paid.
  bool CanPayChosenMap();
  void CarChosen(CarData* car);

  std::vector<engine::Ref<Pane>> paneStack;
  std::map<PaneType, engine::Ref<Pane>> panes;
  bool registeredForBack = false;
};
