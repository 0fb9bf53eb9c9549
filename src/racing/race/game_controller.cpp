/*
 * Runs one race from scene start to the return to the menu. OnCreate prepares race data, track,
 * cars and camera; Start waits for a loading screen if there is one, then tutorial and countdown
 * lead to StartRace. Results come in through RacerFinished, CarDestroyed, RacerEliminated and
 * CheckpointRaceFinished, each limited to its own race types. FinishRace shows the end and, after
 * a delay, ForceFinishRace and RaceFinished close the race and load the menu. Racer id 0 is the
 * player throughout, and cars is indexed by racer id.
 */
#include "racing/race/game_controller.h"

#include "core/app/session_info.h"
#include "core/backkey/escape_button_handler.h"
#include "core/clock/timer.h"
#include "core/extensions/creation_helper.h"
#include "core/extensions/script_extensions.h"
#include "core/materials/project_materials.h"
#include "data/debug_map_data.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/resources.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"
#include "racing/ai/ai_car.h"
#include "racing/ai/ai_car_controller.h"
#include "racing/ai/opponent_hunter.h"
#include "racing/cameras/follow_camera.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/effects/skidmarks.h"
#include "racing/hud/player_car_reset_watcher.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_loader.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"
#include "racing/race/race_switches.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/track_bonus_set.h"
#include "racing/track/track_controller.h"
#include "racing/track/track_moving_object_collider.h"
#include "racing/track/track_moving_object_set.h"
#include "racing/track/track_start_set.h"
#include "racing/track/track_starting_locations.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_debug.h"
#include "racing/vehicle/drivetrain.h"
#include "racing/vehicle/mobile_car_controller.h"
#include "racing/vehicle/wheels.h"

engine::Ref<GameController> GameController::instance;

namespace {

float RaceTime() { return Timer::time; }

void RunClock(bool run) {
  if (Timer* timer = Timer::Instance()) {
    if (run) {
      timer->Run();
    } else {
      timer->Stop();
    }
  }
}

// The debug map names the development track's layouts. Started on another track, the debug
// race takes that track's own layouts instead ("<scene>_start" and so on), or none where the
// track has no such layout, so nothing lands where it was placed for a different road.
void FitDebugLayoutsToScene(MapData& map, const std::string& scene) {
  if (scene.empty()) return;
  // Rewrites the name in place. In a scene called "city" the start set becomes "city_start" if
  // city_start.json is found in the set's directory, otherwise an empty string.
  const auto fit = [&scene](std::string& name, const char* directory, const char* suffix) {
    const std::string own = scene + suffix;
    const bool exists = !engine::Resources::FindFile(std::string(directory) + own, {".json"}).empty();
    name = exists ? own : std::string();
  };
  fit(map.startSetTemplateName, TrackStartSet::directory, "_start");
  fit(map.checkpointsTemplateName, CheckpointSet::directory, "_checkpoints");
  fit(map.bonusSet.bonusSetTemplateName, TrackBonusSet::directory, "_bonus");
  fit(map.movingObjectSetTemplateName, TrackMovingObjectSet::directory, "_traffic");
}

}  // namespace

void GameController::OnCreate() {
  instance.Reset(this);
  // Without a prepared race, or when forced, a debug race is set up here. It has to happen before
  // raceData is read below, since every later step uses that pointer without a null check.
  if (!RaceData::current || forceDebugRace) {
    RaceData::SetDebugRace(debugPlayerCount);
    FitDebugLayoutsToScene(DebugMapData::Instance(), engine::SceneManager::Get().ActiveSceneName());
  }
  raceData = RaceData::current.get();
  raceType = raceData->raceType;
  engine::Time::SetTargetFrameRate(60);
  EscapeButtonHandler::Register(this);

  // The track is initialised before the cars are spawned, and it takes them over only once the
  // whole list exists.
  if (track) track->Init();
  CreateCars();
  if (track) track->SetupCars(CarList());
  if (ui) ui->Init();
  if (cam) {
    cam->Init();
    // The follow camera stays off until PreRaceCinematicFinished switches the race view on.
    cam->Toggle(false);
  }
}

void GameController::CreateCars() {
  const int count = raceData->RacerCount();
  cars.resize(static_cast<size_t>(count));
  for (int id = 0; id < count; ++id) {
    // A slot that already holds a car is left as it is and gets none of the set-up below.
    if (cars[static_cast<size_t>(id)]) continue;
    const RacePlayerData& racer = raceData->racers[static_cast<size_t>(id)];
    Car* car = CreationHelper::Spawn<Car>(racer.TemplateName(), engine::Vector3(0.0f));
    if (!car) {
      engine::Log::Error(engine::Str("[Game] No car for racer ", id, " from \"", racer.TemplateName(), "\""));
      // The slot stays null instead of being removed, so the other cars keep their id as index.
      // Loops over the cars therefore test each pointer.
      continue;
    }
    // Skid marks only under the player's car.
    if (id == 0) LaySkids(*car);
    car->Init(id, id == 0, racer.name);
    car->SetDriver(NewDriver(*car, id == 0));
    // The test switch: the computer driver takes the player's car from the start; the car stays
    // the player's for the race, the cameras and the HUD.
    if (id == 0 && RaceSwitches::autopilot && car->dt) {
      car->ReleaseDriver();
      car->SetDriver(NewDriver(*car, false));
      engine::Log::Info("[Game] Autopilot drives the player's car");
      if (RaceSwitches::hunt && OpponentHunter::TakeOver(*car)) {
        engine::Log::Info("[Game] The autopilot hunts the nearest opponent");
      }
    }
    car->resetRequested.Add(this, &GameController::ResetRequested);
    car->destroyed.Add(this, &GameController::CarDestroyed);
    car->trafficStruck.Add(&TrackMovingObjectCollider::CrashOn);
    // Holds the car in place through tutorial, cinematic and countdown until StartRace lifts the
    // stop.
    car->ToggleForceStop(true);
    cars[static_cast<size_t>(id)].Reset(car);
  }
  if (!cars.empty() && cars[0]) {
    // Done after the loop, because the opponents did not exist yet when the player's car was set
    // up.
    if (auto* hunter = cars[0]->GetComponent<OpponentHunter>()) hunter->quarry = cars;
  }
  auto* watcher = gameObject().GetComponentInChildren<PlayerCarResetWatcher>(true);
  if (watcher && !cars.empty() && cars[0]) watcher->Init(cars[0].Get());
}

// Adds the driver as a component of the car's own object and returns it; connecting it to the car
// is left to the caller.
CarController& GameController::NewDriver(Car& car, bool player) {
  engine::GameObject& object = car.gameObject();
  if (player) return *object.AddComponent<MobileCarController>();
  return *object.AddComponent<AICarController>();
}

void GameController::LaySkids(Car& car) {
  if (auto* wheels = car.gameObject().GetComponent<Wheels>()) {
    // Wheels gets a factory instead of finished skid marks, so the choice of material stays here.
    wheels->AddSkidmarks([](const std::string& suffix, float groundOffset) -> engine::Behaviour* {
      return Skidmarks::CreateSkidmarks(suffix, ProjectMaterials::Skids(), groundOffset);
    });
  }
}

// Does nothing for a car that is not the player's. The old driver is released before the
// computer's component is added, so the two do not steer together.
void GameController::HandToComputer(Car& car) {
  if (!car.isPlayer) return;
  car.ReleaseDriver();
  car.TogglePlayerControlled(false, NewDriver(car, false));
}

// Goes through the id, so a car asking for itself takes the same path as ResetCar called with a
// number.
void GameController::ResetRequested(Car& car) { ResetCar(car.id); }

void GameController::FollowCar(Car& car) {
  if (FollowCamera::instance) FollowCamera::instance->SetTarget(car);
  if (PlayerHUD::instance) PlayerHUD::instance->SetTarget(car);
  if (MinimapCam::instance) MinimapCam::instance->SetTarget(car.gameObject());
}

void GameController::Start() {
  if (ui) ui->LateInit();
  if (carDebug) {
    carDebug->carSelected.Add(this, &GameController::FollowCar);
    carDebug->Init(CarList());
    carDebug->SetFor(0);
  }
  if (RaceLoader* loader = RaceLoader::instance.Get()) {
    // A loader that is already done may have raised its event before this point, so it is handled
    // at once. Otherwise the event continues the start.
    if (loader->isLoaded) {
      LoadingFinished();
    } else {
      RaceLoader::LoadingFinishedEvent.Add(this, &GameController::LoadingFinished);
    }
    return;
  }
  if (ui) ui->ToggleButtonsAndHUD(false);
  LoaderHidden();
}

void GameController::OnDestroy() {
  EscapeButtonHandler::Deregister(this);
  // These events are static and outlive the controller, so a subscription left behind would point
  // to a destroyed object. Removal also covers a scene that is left while still loading.
  RaceLoader::LoadingFinishedEvent.Remove(this, &GameController::LoadingFinished);
  RaceLoader::HidingFinishedEvent.Remove(this, &GameController::LoaderHidden);
}

void GameController::LoadingFinished() {
  if (ui) ui->ToggleButtonsAndHUD(false);
  RaceLoader::LoadingFinishedEvent.Remove(this, &GameController::LoadingFinished);
  RaceLoader* loader = RaceLoader::instance.Get();
  // With the loader gone no hiding event would follow, so the start goes on directly.
  if (!loader) {
    LoaderHidden();
    return;
  }
  RaceLoader::HidingFinishedEvent.Add(this, &GameController::LoaderHidden);
  loader->Hide();
}

void GameController::LoaderHidden() {
  RaceLoader::HidingFinishedEvent.Remove(this, &GameController::LoaderHidden);
  // Under the autopilot nobody is there to tap the tutorial away.
  if (raceData->map && raceData->map->showTutorial && !RaceSwitches::autopilot) {
    // The race waits behind the tutorial until the player closes it.
    engine::Ref<GameController> self(this);
    // The callback holds a Ref and tests it, so a window closed after the controller is gone does
    // not call into it.
    const bool shown = TutorialWindow::Create(ui ? &ui->transform() : nullptr, [self] {
      if (self) self->TutorialHidden();
    });
    // Without its window the race must not wait for a tap that can never come.
    if (shown) {
      if (track && track->startLocations) track->startLocations->DisablePreRaceCamera();
      return;
    }
  }
  TutorialHidden();
}

// Starts the countdown and the pre-race camera side by side. It runs after the tutorial closes, or
// directly when none is shown.
void GameController::TutorialHidden() {
  StartRaceAfterDelay();
  if (track && track->startLocations) track->startLocations->PlayPreRaceCamera();
}

void GameController::StartRaceAfterDelay() {
  if (ui) ui->StartCountdown(countdownSteps);
  // StartRace depends on startDelay alone and not on the countdown display, so a change to
  // countdownSteps has to be matched with the delay.
  ScriptExtensions::Reinvoke(this, &GameController::StartRace, startDelay);
}

void GameController::StartRace() {
  // The clock runs before the cars are released and before the event, so listeners find the race
  // time already moving.
  RunClock(true);
  for (Car* car : CarList()) {
    if (car) car->ToggleForceStop(false);
  }
  engine::Log::Info("[Game] Race started, cars released");
  engine::Fire(started);
  // Resume reads this flag: a pause during the countdown must not set the clock running early.
  raceStarted = true;
}

std::vector<Car*> GameController::CarList() const {
  std::vector<Car*> list;
  list.reserve(cars.size());
  // Empty slots are passed on as null, which keeps each car's position in the list equal to its
  // id.
  for (const auto& car : cars) list.push_back(car.Get());
  return list;
}

Car* GameController::CarAt(int id) const {
  if (id < 0 || id >= static_cast<int>(cars.size())) return nullptr;
  return cars[static_cast<size_t>(id)].Get();
}

// Without a track every racer counts as having a result.
bool GameController::HasResult(int id) const { return !track || track->IsRacerFinished(id); }

// Results are taken only while the race is open. The track check also lets the callers use track
// without testing it again.
bool GameController::AcceptsNotices() const { return track && !raceData->isFinished; }

void GameController::ResetCar(int id) {
  Car* car = CarAt(id);
  if (!car || !track) return;
  const engine::Vector3 at = car->transform().Position();
  engine::Log::Info(engine::Str("[Game] Reset car: ", id, " at (", at.x, ", ", at.y, ", ", at.z, ")"));
  // If the track allows resets, the car goes to the nearest reset point, and nothing happens when
  // none is found. Otherwise it goes back to the starting locations.
  if (track->CanReset()) {
    if (engine::GameObject* point = track->GetNearestResetPoint(at, 0)) {
      car->Reset(*point, true, false);
      // The car has jumped to another place, so a computer driver has to pick its target point
      // anew.
      if (AICar* driver = car->GetComponent<AICar>()) driver->ForcePointRefresh();
    }
  } else if (track->startLocations) {
    car->Reset(track->startLocations->gameObject(), false, false);
  }
}

void GameController::RacerFinished(int racerID, float time) {
  // These three types do not end by crossing the line; their results come through
  // CheckpointRaceFinished, CarDestroyed and RacerEliminated.
  if (raceType == RaceType::Checkpoints || raceType == RaceType::Destruction ||
      raceType == RaceType::Elimination) {
    return;
  }
  if (!AcceptsNotices() || racerID < 0 || racerID >= raceData->RacerCount() || HasResult(racerID)) return;
  engine::Log::Info(engine::Str("[Game] Race finished by: ", racerID));
  raceData->SetResult(racerID, track->GetNextFinishPosition(), time);
  // From here HasResult is true for this racer, so a second notice for the same id is turned away.
  track->SetRacerFinished(racerID);
  // The player's finish ends the race at once, whatever the opponents are doing, and the computer
  // drives the car on. An opponent's finish matters only when it is the last one missing.
  if (racerID == 0) {
    if (Car* player = CarAt(0)) HandToComputer(*player);
    FinishRace();
  } else if (track->FinishedRacerCount() >= static_cast<int>(cars.size())) {
    AllRacersFinished();
  }
}

void GameController::CarDestroyed(Car& car) {
  if (raceType != RaceType::Destruction) return;
  const int id = car.id;
  if (!AcceptsNotices() || id < 0 || id >= raceData->RacerCount() || HasResult(id)) return;
  car.Explode();
  car.ToggleInput(false);
  raceData->SetDestroyed(id, track->GetLastFinishPosition(), RaceTime());
  track->SetRacerFinished(id);
  if (id == 0) {
    if (ui) ui->SetRaceFinishedText("Destroyed!");
    FinishRace();
    return;
  }
  // One car left is enough. With 4 cars, the third wrecked opponent gives 3 >= 3, and the player
  // wins without having to do anything more.
  if (track->FinishedRacerCount() >= static_cast<int>(cars.size()) - 1 && !HasResult(0)) {
    if (ui) ui->SetRaceFinishedText("You won!");
    if (Car* player = CarAt(0)) HandToComputer(*player);
    raceData->SetResult(0, track->GetLastFinishPosition(), RaceTime());
    // The player is marked as well, so a wreck after the win cannot replace the result.
    track->SetRacerFinished(0);
    AllRacersFinished();
  }
}

void GameController::RacerEliminated(int racerID) {
  if (raceType != RaceType::Elimination) return;
  if (!AcceptsNotices() || racerID < 0 || racerID >= raceData->RacerCount() || HasResult(racerID)) return;
  engine::Log::Info(engine::Str("[Game] Racer eliminated: ", racerID));
  if (Car* car = CarAt(racerID)) car->ToggleInput(false);
  raceData->SetResult(racerID, track->GetNextFinishPosition(), RaceTime());
  track->SetRacerFinished(racerID);
  if (PlayerHUD::instance) PlayerHUD::instance->RacerEliminated(racerID);
  if (racerID == 0) {
    if (ui) ui->SetRaceFinishedText("Eliminated!");
    FinishRace();
    return;
  }
  // The same rule as for wrecks: when every racer but the player is out, the player is given the
  // remaining result and the race ends.
  if (track->FinishedRacerCount() >= static_cast<int>(cars.size()) - 1 && !HasResult(0)) {
    if (ui) ui->SetRaceFinishedText("All opponents\nEliminated!");
    if (Car* player = CarAt(0)) HandToComputer(*player);
    raceData->SetResult(0, track->GetNextFinishPosition(), RaceTime());
    track->SetRacerFinished(0);
    AllRacersFinished();
  }
}

void GameController::CheckpointRaceFinished(int successfulCheckpoints) {
  if (raceType != RaceType::Checkpoints) return;
  if (!AcceptsNotices() || HasResult(0)) return;
  const std::string time = Timer::Instance() ? Timer::Instance()->FormattedTime() : Timer::FormatTime(RaceTime());
  engine::Log::Info("[Game/Checkpoint] Finished in: " + time);
  // The third value is the number of gates passed, not a time as in the other race types. IsWon
  // later compares otherGoalCount with the track's total.
  raceData->SetResult(0, 0, successfulCheckpoints);
  track->SetRacerFinished(0);
  if (Car* player = CarAt(0)) HandToComputer(*player);
  FinishRace();
}

void GameController::AllRacersFinished() {
  engine::Log::Info("[Game] All racers finished");
  FinishRace();
}

void GameController::RacerUsedSuperBonus(int racerID) {
  if (Car* car = CarAt(racerID); car && track) track->SuperReset(*car);
}

void GameController::RacerUsedGoldBonus(int racerID, int amount) {
  // Gold and experience are counted for the player only; opponents may take the bonus without any
  // effect here.
  if (racerID != 0) return;
  raceData->SetGoldAcquiredByPlayer(raceData->GoldAcquiredByPlayer() + amount);
  if (PlayerHUD::instance) PlayerHUD::instance->CollectedGold(amount);
}

void GameController::RacerUsedExpBonus(int racerID, int amount) {
  if (racerID != 0) return;
  raceData->SetExpAcquiredByPlayer(raceData->ExpAcquiredByPlayer() + amount);
}

void GameController::PreRaceCinematicFinished() { ToggleRaceView(true); }

void GameController::ToggleRaceView(bool on) {
  if (cam) cam->Toggle(on);
  if (ui) ui->ToggleButtonsAndHUD(on);
}

void GameController::FinishRace() {
  // A finish in the frame of a pause tap: frozen game time would hold the finish delay for good.
  if (isPaused) Resume();
  if (Car* player = CarAt(0)) raceData->SetRemainingPlayerHitPoints(player->hitPoints);
  if (ui) ui->SetForRaceFinished();
  // The delay leaves the finish overlay on screen before the race is closed. GoBackToMenu can cut
  // it short.
  ScriptExtensions::Reinvoke(this, &GameController::ForceFinishRace, finishDelay);
  for (Car* car : CarList()) {
    // Keeps the cars from being damaged while they roll on behind the finish overlay.
    if (car) car->canReceiveDamage = false;
  }
  engine::Fire(finished);
  // FinishRace can run twice, for instance when the player finishes and the last opponent follows
  // within the delay. The game count and balance must change only once.
  if (addedGameCount) return;
  SessionInfo::AddGameCount();
  if (IsWon()) {
    SessionInfo::AddGameBalance();
  } else {
    engine::Log::Error("Game balance -- (FinishRace)");
    SessionInfo::RemoveGameBalance();
  }
  addedGameCount = true;
}

bool GameController::IsWon() const {
  if (raceType == RaceType::Checkpoints) {
    // Every gate has to be passed: with 10 gates, 10 wins and 9 loses. The other race types are
    // won by result index 0.
    return !raceData->racerResults.empty() && track &&
           raceData->racerResults[0].otherGoalCount == track->GetTotalCheckpoints();
  }
  return raceData->GetPlayerResultIndex() == 0;
}

void GameController::ForceFinishRace() {
  // When the player leaves early, the delayed call from FinishRace may still be pending and is
  // dropped here. The isFinished check then stops any further run.
  ScriptExtensions::CancelInvoke(this, &GameController::ForceFinishRace);
  if (raceData->isFinished) return;
  if (track) track->ForceFinishRace();
  RaceFinished();
}

void GameController::RaceFinished() {
  if (Car* player = CarAt(0)) raceData->SetPlayerReceivedDamage(player->hasReceivedAnyDamage);
  // Must come before GoBackToMenu, which calls ForceFinishRace for an unfinished race and would
  // lead straight back here.
  raceData->SetFinished();
  RunClock(false);
  GoBackToMenu();
}

void GameController::GoBackToMenu() {
  // Leaving early closes the race first. ForceFinishRace ends by calling this method again, and
  // that second pass does the rest.
  if (!raceData->isFinished) {
    ForceFinishRace();
    return;
  }
  // Restores the time scale before the scene changes, so the menu does not start with time frozen.
  if (isPaused) Resume();
  if (!addedGameCount) {
    // A race left before its end counts as lost.
    SessionInfo::AddGameCount();
    SessionInfo::RemoveGameBalance();
    addedGameCount = true;
  }
  // Both the finish delay and the player can ask for the menu, but the scene is loaded only once.
  if (menuRequested) return;
  menuRequested = true;
  engine::Log::Info(engine::Str("[Game] Loading \"", menuSceneName, "\""));
  engine::SceneManager::Get().LoadSceneAsync(menuSceneName);
  if (!engine::SceneManager::Get().SceneExists(menuSceneName)) {
    engine::Log::Info(engine::Str("[Game] No \"", menuSceneName, "\" scene to go back to"));
    if (RaceSwitches::quitWithoutMenu) engine::Application::Quit();
  }
}

void GameController::Pause() {
  if (isPaused) return;
  // Saved so that Resume can restore a scale other than 1, such as 0.5. The check above matters
  // here: a second pause would save 0 and the game would stay frozen.
  timescaleBeforePause = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0.0f);
  isPaused = true;
  engine::Fire(paused);
  RunClock(false);
  for (Car* car : CarList()) {
    if (car) car->Stop();
  }
}

void GameController::Resume() {
  if (!isPaused) return;
  engine::Time::SetTimeScale(timescaleBeforePause);
  isPaused = false;
  engine::Fire(resumed);
  // The clock counts only the race itself.
  if (raceStarted && !raceData->isFinished) RunClock(true);
  for (Car* car : CarList()) {
    // Undoes the Stop that Pause gave to each car. The force stop from the countdown is separate
    // and is lifted only by StartRace.
    if (car) car->Resume();
  }
}

void GameController::EscapeButtonAction() {
  // The key is left to the overlay, which knows whether input is off or the race is over; without
  // one it does nothing.
  if (ui) ui->EscapeAction();
}

void GameController::DeclareType() {

  // Only scene links and debug settings are listed as fields. Running state such as raceStarted,
  // menuRequested and addedGameCount is left out.
  engine::Reflect<GameController>("GameController")
      .Base<engine::Behaviour>()
      .Field("ui", &GameController::ui)
      .Field("debugPlayerCount", &GameController::debugPlayerCount)
      .Field("cars", &GameController::cars)
      .Field("carDebug", &GameController::carDebug)
      .Field("cam", &GameController::cam)
      .Field("track", &GameController::track)
      .Field("forceDebugRace", &GameController::forceDebugRace)
      .Method("TutorialHidden", &GameController::TutorialHidden)
      .Method("StartRace", &GameController::StartRace)
      .Method("ForceFinishRace", &GameController::ForceFinishRace)
      .Method("PreRaceCinematicFinished", &GameController::PreRaceCinematicFinished)
      .Method("Pause", &GameController::Pause)
      .Method("Resume", &GameController::Resume)
      .Method("GoBackToMenu", &GameController::GoBackToMenu);
}
