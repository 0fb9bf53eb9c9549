#pragma once
#include <vector>

#include "racing/session/race_session.h"

// A race session without a race controller behind it: the test raises the phases itself and
// reads what the parts asked for.
class TestRaceSession : public RaceSession {
 public:
  std::vector<int> resetCars;
  int pauses = 0;
  int resumes = 0;

  void ResetCar(int id) override { resetCars.push_back(id); }
  void RacerFinished(int, float) override {}
  void RacerEliminated(int) override {}
  void CheckpointRaceFinished(int) override {}
  void RacerUsedSuperBonus(int) override {}
  void RacerUsedGoldBonus(int, int) override {}
  void RacerUsedExpBonus(int, int) override {}
  void ToggleRaceView(bool) override {}
  void PreRaceCinematicFinished() override {}
  void Pause() override { pauses += 1; }
  void Resume() override { resumes += 1; }
  void GoBackToMenu() override {}
};
