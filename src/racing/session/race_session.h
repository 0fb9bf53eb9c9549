#pragma once
#include "platform/events/event.h"

// The running race as the parts below the race controller see it: its phases as events, and
// the notices and requests a part sends up. The race controller of a track scene is the one
// session; outside a race there is none.
class RaceSession {
 public:
  // The session of the running track scene, or null.
  static RaceSession* Current();

  // The cars are released; the race is paused, resumed; the race is over for the player.
  engine::Event<> started;
  engine::Event<> paused;
  engine::Event<> resumed;
  engine::Event<> finished;
  // The cars have been released.
  bool raceStarted = false;
  bool isPaused = false;

  // Puts a car back on the track.
  virtual void ResetCar(int id) = 0;
  // Notices of the race-type rules.
  virtual void RacerFinished(int racerID, float time) = 0;
  virtual void RacerEliminated(int racerID) = 0;
  virtual void CheckpointRaceFinished(int successfulCheckpoints) = 0;
  // Pickups.
  virtual void RacerUsedSuperBonus(int racerID) = 0;
  virtual void RacerUsedGoldBonus(int racerID, int amount) = 0;
  virtual void RacerUsedExpBonus(int racerID, int amount) = 0;
  // The race camera with the HUD and its buttons, on or off around the pre-race camera flight.
  virtual void ToggleRaceView(bool on) = 0;
  // The end of the pre-race camera flight.
  virtual void PreRaceCinematicFinished() = 0;
  // The player's pause, resume and leave.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void GoBackToMenu() = 0;

 protected:
  // A session is current from its construction, so that the scene parts made with the race
  // controller find it in their OnCreate whatever their order.
  RaceSession();
  virtual ~RaceSession();
  RaceSession(const RaceSession&) = delete;
  RaceSession& operator=(const RaceSession&) = delete;
};
