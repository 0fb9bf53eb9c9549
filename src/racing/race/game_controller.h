#pragma once
#include <vector>

#include "core/backkey/escape_backable.h"
#include "data/race_types.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/session/race_session.h"

class Car;
class CarController;
class CarDebug;
class FollowCamera;
class RaceData;
class TrackController;
class UIControl;

// The controller of a track scene. It turns the race description into a running race: it sets
// up the track, creates one car per racer and holds them, waits for the race loading screen,
// runs the start countdown and releases the cars, places every racer by the rules of the race
// type, writes the results into the race description, pauses and resumes, and returns to the
// menu. It receives the back key during the race. It is the scene's race session: the parts
// below it hear its phases and send their notices through that interface.
class GameController : public engine::Behaviour, public IEscapeBackable, public RaceSession {
 public:
  static void DeclareType();

  static engine::Ref<GameController> instance;

  static constexpr float startDelay = 4.8f;
  static constexpr float finishDelay = 3.0f;
  static constexpr int countdownSteps = 4;
  static constexpr const char* menuSceneName = "Menu";

  engine::Ref<UIControl> ui;
  // Racers of the debug race.
  int debugPlayerCount = 4;
  // One car per racer, indexed by racer id (0 is the player). The scene may hold entries
  // already; the others are created from the racers' car templates.
  std::vector<engine::Ref<Car>> cars;
  engine::Ref<CarDebug> carDebug;
  engine::Ref<FollowCamera> cam;
  engine::Ref<TrackController> track;
  // Run the debug race even when the menu described a race.
  bool forceDebugRace = false;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  // Puts a car back on the track: ahead of the nearest path point, or on the start grid when
  // the track has too few points.
  void ResetCar(int id) override;
  // Notices of the race-type rules. Each is ignored outside its race type, for a racer who
  // already has a result, and once the race is over.
  void CarDestroyed(Car& car);
  void RacerFinished(int racerID, float time) override;
  void RacerEliminated(int racerID) override;
  void CheckpointRaceFinished(int successfulCheckpoints) override;
  // Pickups.
  void RacerUsedSuperBonus(int racerID) override;
  void RacerUsedGoldBonus(int racerID, int amount) override;
  void RacerUsedExpBonus(int racerID, int amount) override;
  // The end of the pre-race camera flight: race camera, HUD and buttons on.
  void PreRaceCinematicFinished() override;
  void ToggleRaceView(bool on) override;
  // Pausing freezes game time, the race clock and the cars; both are idempotent.
  void Pause() override;
  void Resume() override;
  // Ends the race if it is not over (the others get estimated results, a running player a
  // cancelled one) and loads the menu.
  void GoBackToMenu() override;
  void EscapeButtonAction() override;

  // The steps from the loading screen to the start, called by events and by name.
  void LoadingFinished();
  void LoaderHidden();
  void TutorialHidden();
  void StartRaceAfterDelay();
  void StartRace();
  // The race is over for the player; 3 s later the race is completed and the menu loads.
  void FinishRace();
  void ForceFinishRace();

  RaceType GetRaceType() const { return raceType; }
  std::vector<Car*> CarList() const;

 private:
  Car* CarAt(int id) const;
  bool HasResult(int id) const;
  bool AcceptsNotices() const;
  void CreateCars();
  // The driver the race hands a car: the player's input or a computer driver.
  static CarController& NewDriver(Car& car, bool player);
  static void LaySkids(Car& car);
  // The computer drives the player's car once the player is done.
  static void HandToComputer(Car& car);
  void ResetRequested(Car& car);
  void FollowCar(Car& car);
  void AllRacersFinished();
  void RaceFinished();
  bool IsWon() const;

  RaceData* raceData = nullptr;
  RaceType raceType = RaceType::Classic;
  float timescaleBeforePause = 1.0f;
  bool addedGameCount = false;
  bool menuRequested = false;
};
