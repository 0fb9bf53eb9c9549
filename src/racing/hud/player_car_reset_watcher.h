#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;
class Drivetrain;

// Asks the HUD for the reset-car button while the player's car stands nearly still, from 3 s
// after the start of the race.
class PlayerCarResetWatcher : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float stoppedTimeToShow = 0.5f;
  static constexpr float veloTreshold = 5;
  static constexpr float enableDelay = 3;

  engine::Ref<Car> playerCar;
  engine::Ref<Drivetrain> playerDt;
  float stoppedTime = 0;
  bool isShowingResetButton = false;

  void OnCreate() override;
  void OnDestroy() override;
  // The race controller, once the cars exist.
  void Init(Car* car);
  void RaceStarted();
  void Enable();
  void Update() override;
  void ToggleShowing(bool show);
  void Reset();
};
