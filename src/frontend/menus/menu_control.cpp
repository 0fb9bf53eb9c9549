/*
 * Steers the menu as a stack of panes, of which the last one is on screen. To change panes, the
 * stack is altered first and the old pane is told to hide; its PaneHidden report then shows
 * whatever is on top. Input stays off from the moment a pane begins to hide until the next one is
 * shown. On the way the chosen chapter, mode, map and car are gathered, and GoRace turns map and
 * car into the current race. OnCreate fills the pane registry that Start and all navigation depend
 * on.
 */
#include "frontend/menus/menu_control.h"

#include <algorithm>
#include <memory>

#include "core/backkey/escape_button_handler.h"
#include "data/car_data.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/main_pane.h"
#include "frontend/menus/music_controller.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/map_rewards_pane.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/menus/pane.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/popups/popup_manager.h"
#include "frontend/popups/window.h"
#include "platform/app/application.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "racing/hud/race_loader.h"

engine::Ref<MenuControl> MenuControl::instance;
engine::Event<> MenuControl::leftResult;

namespace {

// Signs up a callback that empties both statics on a global reset, so no old menu or listener is
// carried over. A further static of this class would need its line here too.
const engine::GlobalState::SignUp reset([] {
  MenuControl::instance.Reset();
  MenuControl::leftResult.Clear();
});

std::string NameOr(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

}  // namespace

// The order matters: instance is set before the panes are initialised, and the data pointers are
// set before the last car and chapter are looked up through them.
void MenuControl::OnCreate() {
  instance.Reset(this);
  inputEnabled = true;
  DataManager& data = DataManager::Instance();
  carDatas = &data.carDataManager;
  chapterDatas = &data.chapterDataManager;
  BuildRegistry();
  ChooseLastCar();
  ChooseLastChapter();
  // The menu runs at normal speed whatever time scale was left behind.
  engine::Time::SetTimeScale(1.0f);
}

// Files a pane under its own type; a second pane of the same type replaces the first.
void MenuControl::Register(Pane* pane) {
  if (!pane) return;
  panes[pane->type].Reset(pane);
}

// Works in two passes: every pane is registered before the first Init, so an Init may already look
// up any other pane. Unassigned panes are skipped, and a missing main pane is logged without
// stopping the menu.
void MenuControl::BuildRegistry() {
  Pane* ordered[] = {mainPane.Get(),   carDetailsPane.Get(), mapPane.Get(),    gameModePane.Get(),
                     chapterPane.Get(), resultsPane.Get(),   mapRewardsPane.Get(), shopPane.Get(),
                     optionsPane.Get(), achievPane.Get()};
  for (Pane* pane : ordered) Register(pane);
  if (!mainPane) engine::Log::Error("[Menu] The menu scene has no main pane");
  for (Pane* pane : ordered) {
    if (pane) pane->Init();
  }
}

Pane* MenuControl::Find(PaneType type) const {
  // Uses find because the index operator would add an empty entry for each unknown type.
  auto it = panes.find(type);
  return it == panes.end() ? nullptr : it->second.Get();
}

Pane* MenuControl::Top() const { return paneStack.empty() ? nullptr : paneStack.back().Get(); }

// Puts the main pane at the bottom of the stack. After a finished race the mode list and the
// results go on top, so that going back passes through them. Only the topmost pane is then shown.
void MenuControl::Start() {
  if (Pane* main = Find(PaneType::Main)) paneStack.emplace_back(main);
  if (playerInfoBar) playerInfoBar->Init();
  if (RaceData::IsCurrentFinished() && !RaceData::IsDebug()) {
    StartFromRaceResults();
    engine::Fire(returnedFromRace);
  }
  ShowTopPane();
  if (levelUpWindow) {
    levelUpWindow->Init();
    levelUpWindow->hidden.Add(this, &MenuControl::LevelupWindowHidden);
  }
  PlayerData::ChangedEvent.Add(this, &MenuControl::PlayerDataChanged);
  EscapeButtonHandler::Register(this);
  registeredForBack = true;
}

void MenuControl::OnDestroy() {
  // Start sets this flag, so a menu destroyed before it started does not deregister a handler it
  // never registered.
  if (registeredForBack) EscapeButtonHandler::Deregister(this);
  if (shopPane) shopPane->WillDestroy();
  PlayerData::ChangedEvent.Remove(this, &MenuControl::PlayerDataChanged);
  // Another menu may have taken over instance by now, and that one must stay.
  if (instance == this) instance.Reset();
}

void MenuControl::OnApplicationPause(bool paused) {
  if (paused) return;
  engine::Log::Info("[Menu] Player came back from background, refreshing top pane");
  // While input is off, a pane change or the start of a race is under way, so nothing is
  // refreshed.
  if (inputEnabled) RefreshCurrentPane();
}

// Puts a pane on top of the stack. With canBackToPrevious false the present pane is dropped first,
// so it cannot be returned to. For example, Main, ChooseMode, ChooseChapter becomes Main,
// ChooseMode when ChooseMode is asked for in this way.
void MenuControl::ShowPane(PaneType paneToShow, bool canBackToPrevious) {
  engine::Log::Info("[Menu] Trying to show: " + PaneTypeName(paneToShow));
  Pane* target = Find(paneToShow);
  if (!target) {
    engine::Log::Warning("[Menu] No pane of type " + PaneTypeName(paneToShow) + " in the menu");
    return;
  }
  Pane* old = Top();
  // Checked before the pop, so asking for the pane already on top changes nothing.
  if (old == target) return;
  if (!canBackToPrevious && old) paneStack.pop_back();
  // A pane lying right beneath the popped one is shown again, not pushed twice.
  if (!Top() || Top()->type != paneToShow) paneStack.emplace_back(target);
  ToggleBottomBar(target->hasBottomBar);
  if (old) {
    // The target is not shown here; it appears when the old pane reports PaneHidden. With no old
    // pane that report would never come, hence the other branch.
    old->Hide();
  } else {
    ShowTopPane();
  }
}

// Leaves the top pane, but never the last one: at the bottom of the stack, going back opens or
// closes the exit window instead.
void MenuControl::GoBack() {
  if (paneStack.size() > 1) {
    Pane* top = Top();
    if (!top) {
      // The pane object is gone and can send no PaneHidden, so the next one is shown directly.
      paneStack.pop_back();
      ShowTopPane();
      return;
    }
    if (top->CanHide()) {
      // Popped before Hide, so that ShowTopPane finds the right pane even if the hidden report
      // comes at once.
      paneStack.pop_back();
      top->Hide();
    } else {
      // A pane that cannot hide yet is only told to prepare; it stays on the stack and on screen.
      top->PrepareToHide();
    }
    return;
  }
  if (IsExitWindowVisible()) {
    HideExitWindow();
  } else {
    ShowExitWindow();
  }
}

// Replaces the top pane by the wanted one and leaves the rest of the stack alone. From Main,
// ChooseMode, Results, going back to ChooseMap gives Main, ChooseMode, ChooseMap. If the target
// already lies directly beneath, it is not pushed again. With a single pane or an unknown target
// it acts like GoBack.
void MenuControl::GoBackTo(PaneType paneToBackTo) {
  Pane* target = Find(paneToBackTo);
  Pane* top = Top();
  if (paneStack.size() <= 1 || !target || !top) {
    if (!target) engine::Log::Warning("[Menu] No pane of type " + PaneTypeName(paneToBackTo) + " to go back to");
    GoBack();
    return;
  }
  if (!top->CanHide()) {
    top->PrepareToHide();
    return;
  }
  paneStack.pop_back();
  if (Top() != target) paneStack.emplace_back(target);
  top->Hide();
}

void MenuControl::ShowTopPane() {
  Pane* top = Top();
  if (!top) return;
  engine::Log::Info("[Menu] Showing top pane: " + PaneTypeName(top->type));
  top->Show();
  ToggleBottomBar(top->hasBottomBar);
}

// Calls the bar only when its state has to change, so moving between two panes that both have it
// does not show it again.
void MenuControl::ToggleBottomBar(bool shouldShow) {
  if (!playerInfoBar) return;
  if (shouldShow && !playerInfoBar->isShowing) {
    playerInfoBar->Show();
  } else if (!shouldShow && playerInfoBar->isShowing) {
    playerInfoBar->Hide();
  }
}

void MenuControl::RefreshCurrentPane() {
  if (Pane* top = Top()) top->Refresh();
}

// An empty stack also answers Main, so this result alone does not prove that the main pane is
// open.
PaneType MenuControl::GetCurrentPaneType() const {
  const Pane* top = Top();
  return top ? top->type : PaneType::Main;
}

std::vector<PaneType> MenuControl::StackTypes() const {
  std::vector<PaneType> types;
  for (const auto& pane : paneStack) {
    if (pane) types.push_back(pane->type);
  }
  return types;
}

// The flag holds back the back key and the refresh on resume until PaneShown sets it again.
void MenuControl::PaneWillHide(Pane&) { inputEnabled = false; }

void MenuControl::PaneShown(Pane&) { inputEnabled = true; }

void MenuControl::PaneHidden(Pane&) { ShowTopPane(); }

void MenuControl::ShowSinglePlayer() {
  engine::Log::Info("[Menu] Loaded chapter: " + (chosenChapter ? NameOr(chosenChapter->id, "None") : "None"));
  // The exit window lies over the main pane, and no pane change may start beneath it.
  if (IsExitWindowVisible()) return;
  if (chosenChapter) {
    // Loaded before it is shown, so the pane comes up with its content; the other entry points
    // keep the same order.
    if (gameModePane) gameModePane->Load(chosenChapter, true);
    ShowPane(PaneType::ChooseMode, true);
  } else {
    ShowPane(PaneType::ChooseChapter, true);
  }
}

void MenuControl::ShowOptions() { ShowPane(PaneType::Options, true); }

void MenuControl::ShowShop() { ShowPane(PaneType::Shop, true); }

// Saves the pick as the default chapter, which ChooseLastChapter reads when the menu is next
// created. The chapter list is dropped from the stack, so going back from the modes does not lead
// to it.
void MenuControl::ChapterPicked(ChapterData* chapter) {
  chosenChapter = chapter;
  if (chapterDatas) chapterDatas->SetDefault(chapter);
  if (gameModePane) gameModePane->Load(chapter, true);
  ShowPane(PaneType::ChooseMode, false);
}

void MenuControl::GameModePicked(GameModeData* mode) {
  chosenGameMode = mode;
  if (mode) mode->SetNotNew();
  if (mapPane) mapPane->Load(mode, 1);
  ShowPane(PaneType::ChooseMap, true);
}

// Only asks whether the price can be paid and spends nothing; GoRace takes the payment. With no
// map or a free one the answer is yes. A refusal has already opened the popup, so callers just
// return.
bool MenuControl::CanPayChosenMap() {
  if (!chosenMap || chosenMap->costToPlay.HasNoPrices()) return true;
  if (PlayerData::CanSpendResources(chosenMap->costToPlay)) return true;
  PopupManager::CreateInsufficientFundsPopup(chosenMap->costToPlay);
  return false;
}

void MenuControl::MapPicked(MapData* map) {
  // Set before the check, which reads chosenMap. The choice remains even when the player cannot
  // pay.
  chosenMap = map;
  if (!CanPayChosenMap()) return;
  if (carDetailsPane) carDetailsPane->LoadCarDetails(chosenCar, CarDetailFlow::Race);
  ShowPane(PaneType::CarDetails, true);
}

void MenuControl::ShowRewardsForCurrentGameMode() {
  if (mapRewardsPane) mapRewardsPane->Load(chosenGameMode);
  ShowPane(PaneType::Rewards, true);
}

void MenuControl::ShowCarDetails(CarData* car) {
  chosenCar = car;
  if (carDetailsPane) carDetailsPane->LoadCarDetails(car, CarDetailFlow::Garage);
  ShowPane(PaneType::CarDetails, true);
}

// force skips the early price check and the power check of TryGoRace. Ownership, repair and
// payment are still tested in GoRace.
void MenuControl::CarPicked(CarData* car, bool force) {
  chosenCar = car;
  if (carDatas) carDatas->SetLastChosen(car);
  if (force) {
    GoRace();
  } else {
    TryGoRace();
  }
}

// Runs the checks that the player may overrule or mend, then hands over to GoRace.
void MenuControl::TryGoRace() {
  if (!CanPayChosenMap()) return;
  if (!chosenMap || !chosenCar) {
    engine::Log::Warning("[Menu] No map or car chosen; no race");
    return;
  }
  const GameModeData* mode = chosenMap->Parent();
  engine::Log::Info(engine::Str("Starting race with: ", chosenChapter ? chosenChapter->displayName : "", " - ",
                                mode ? mode->modeName : "", " - ", EnumName(chosenMap->raceType), " - ",
                                chosenMap->displayName, " - ", chosenCar->displayName));
  const int required = chosenMap->mapAIData.recommendedPower;
  // Equal power is enough: with 50 required, a car of 50 starts and one of 49 gets the window. The
  // race does not start from here in that case.
  if (chosenCar->GetCurrentPower() < required) {
    if (carDetailsPane) carDetailsPane->ShowInsufficientPowerWindow(required);
    return;
  }
  GoRace();
}

// Everything that can refuse the race for other reasons comes before the payment, so a refused
// race costs nothing.
void MenuControl::GoRace() {
  if (!chosenMap || !chosenCar) {
    engine::Log::Warning("[Menu] No map or car chosen; no race");
    return;
  }
  // Whatever the buttons showed: no race in a car the player does not own or that is in repair.
  if (!chosenCar->IsOwned() || chosenCar->HasRepairDelay()) {
    engine::Log::Error("[CarDetails] Starting with invalid car!");
    return;
  }
  // The price is taken before anything loads: a race the player can no longer pay for (the
  // play-anyway path skips the earlier checks) does not start.
  const Price cost = chosenMap->costToPlay;
  // The result of the spending itself decides, since resources may have changed since
  // CanPayChosenMap was asked.
  if (!cost.HasNoPrices() && !PlayerData::TrySpendingResources(cost)) {
    PopupManager::CreateInsufficientFundsPopup(cost);
    return;
  }
  // The race data must be in place before the loader is called, as the loader is given no argument
  // and works on the current race.
  RaceData::current = std::make_unique<RaceData>(chosenMap, RacePlayerData("Player", chosenCar->GetCurrentParams()));
  RaceLoader::LoadCurrentRace();
  if (musicController) musicController->FadeOut();
  // Nothing in this method turns input on again, so the back key stays dead while the race loads.
  inputEnabled = false;
}

// Swaps in the car that the map data recommends and saves it as the last choice. If there is no
// such car, the present choice stays.
void MenuControl::ShowRecommendedCar() {
  if (!chosenMap || !carDatas) return;
  CarData* car = carDatas->GetCar(chosenMap->mapAIData.recommendedLevel);
  if (!car) return;
  chosenCar = car;
  carDatas->SetLastChosen(car);
  if (carDetailsPane) carDetailsPane->LoadCarDetails(car, CarDetailFlow::Race);
}

// The common end of the four next and previous methods. The details are reloaded only while that
// pane is on top; elsewhere just the choice changes.
void MenuControl::CarChosen(CarData* car) {
  chosenCar = car;
  if (carDetailsPane && GetCurrentPaneType() == PaneType::CarDetails) carDetailsPane->LoadCarDetails(car);
}

void MenuControl::ChooseNextCar() {
  if (carDatas) CarChosen(carDatas->ChooseNext());
}

void MenuControl::ChoosePreviousCar() {
  if (carDatas) CarChosen(carDatas->ChoosePrevious());
}

void MenuControl::ChooseNextOwnedCar() {
  if (carDatas) CarChosen(carDatas->ChooseNextOwned());
}

void MenuControl::ChoosePreviousOwnedCar() {
  if (carDatas) CarChosen(carDatas->ChoosePreviousOwned());
}

void MenuControl::ChooseLastCar() {
  if (carDatas) chosenCar = carDatas->LastChosen();
}

void MenuControl::ChooseLastChapter() {
  // Without a saved default the chapter chosen before is kept.
  if (chapterDatas && chapterDatas->HasDefaultChapter()) chosenChapter = chapterDatas->Default();
}

// Only sets the choices, from the saved chapter down to its last unlocked mode and map; it shows
// no pane. If a level is missing, the choices below it keep their old values.
void MenuControl::ChooseHighestRace() {
  ChooseLastChapter();
  if (!chosenChapter) return;
  chosenGameMode = chosenChapter->GetLastUnlockedMode();
  if (chosenGameMode) chosenMap = chosenGameMode->GetLastUnlockedMap();
}

// Rebuilds the choices and the stack as if the player had walked to the race through the menu.
// Nothing is shown here: Start calls ShowTopPane once the stack is complete, so the mode list does
// not appear before the results.
void MenuControl::StartFromRaceResults() {
  MapData* map = RaceData::current ? RaceData::current->map : nullptr;
  chosenGameMode = map ? map->Parent() : nullptr;
  // A race started without a chapter pick (a saved default that is gone) lists its own chapter.
  if (!chosenChapter && chosenGameMode) chosenChapter = chosenGameMode->Parent();
  if (Pane* modes = Find(PaneType::ChooseMode)) {
    paneStack.emplace_back(modes);
    if (gameModePane) gameModePane->Load(chosenChapter, true);
  }
  if (Pane* results = Find(PaneType::Results)) paneStack.emplace_back(results);
}

void MenuControl::LeftResults() {
  MapData* map = RaceData::current ? RaceData::current->map : nullptr;
  const GameModeData* mode = map ? map->Parent() : nullptr;
  const ChapterData* chapter = mode ? mode->Parent() : nullptr;
  // If the player's level can open a mode in this chapter, going back leads to the pane beneath
  // the results, the mode list after a race. Otherwise the player lands in the map list, at the
  // map just raced.
  if (chapter && chapter->CanUnlockAnyModes(PlayerData::Level())) {
    engine::Log::Info("Can unlock something");
    GoBack();
  } else {
    engine::Log::Info("Cant unlock anything");
    const int index = map && mode ? mode->GetMapIndex(map) : 0;
    // The lowest position passed is 1, the same one GameModePicked uses. A result of 0 becomes 1,
    // while 4 stays 4.
    if (mapPane) mapPane->Load(chosenGameMode, std::max(index, 1));
    GoBackTo(PaneType::ChooseMap);
  }
  engine::Fire(leftResult);
}

void MenuControl::LevelupWindowHidden() {
  if (gameModePane) gameModePane->LevelupWindowHidden();
}

// Unlocks come first, so the last choice is read from car data that is already up to date. This
// also replaces a chosenCar that was never saved as the last choice.
void MenuControl::PlayerDataChanged() {
  if (carDatas) carDatas->UnlockCarsByLevel(PlayerData::Level());
  ChooseLastCar();
}

void MenuControl::ShowExitWindow() {
  if (exitWindow) exitWindow->Show();
}

void MenuControl::HideExitWindow() {
  if (exitWindow) exitWindow->Hide();
}

bool MenuControl::IsExitWindowVisible() const { return exitWindow && exitWindow->IsActive(); }

void MenuControl::ShowGalleryWindow() {
  if (galleryWindow) galleryWindow->Show();
}

void MenuControl::QuitAction() { engine::Application::Quit(); }

// The back key obeys the input flag here, outside GoBack, because GoBack is also called directly
// by name and by other panes.
void MenuControl::EscapeButtonAction() {
  if (inputEnabled) GoBack();
}

// A new pane needs its field here and a place in the list of BuildRegistry; without the latter,
// Find does not know it and ShowPane only logs a warning.
void MenuControl::DeclareType() {
  engine::Reflect<MenuControl>("MenuControl")
      .Base<engine::Behaviour>()
      .Field("mainPane", &MenuControl::mainPane)
      .Field("chapterPane", &MenuControl::chapterPane)
      .Field("gameModePane", &MenuControl::gameModePane)
      .Field("mapPane", &MenuControl::mapPane)
      .Field("carDetailsPane", &MenuControl::carDetailsPane)
      .Field("resultsPane", &MenuControl::resultsPane)
      .Field("mapRewardsPane", &MenuControl::mapRewardsPane)
      .Field("shopPane", &MenuControl::shopPane)
      .Field("optionsPane", &MenuControl::optionsPane)
      .Field("achievPane", &MenuControl::achievPane)
      .Field("playerInfoBar", &MenuControl::playerInfoBar)
      .Field("exitWindow", &MenuControl::exitWindow)
      .Field("galleryWindow", &MenuControl::galleryWindow)
      .Field("levelUpWindow", &MenuControl::levelUpWindow)
      .Field("musicController", &MenuControl::musicController)
      .Method("ShowSinglePlayer", &MenuControl::ShowSinglePlayer)
      .Method("ShowOptions", &MenuControl::ShowOptions)
      .Method("ShowShop", &MenuControl::ShowShop)
      .Method("GoBack", &MenuControl::GoBack)
      .Method("ShowExitWindow", &MenuControl::ShowExitWindow)
      .Method("HideExitWindow", &MenuControl::HideExitWindow)
      .Method("ShowGalleryWindow", &MenuControl::ShowGalleryWindow)
      .Method("QuitAction", &MenuControl::QuitAction);
}
