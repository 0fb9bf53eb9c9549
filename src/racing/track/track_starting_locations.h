#pragma once
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The start grid: its slots, in order, where the cars stand before the start, and the
// pre-race camera. Without a camera flight the pre-race camera ends at once.
class TrackStartingLocations : public engine::Behaviour {
 public:
  static constexpr float disableDelay = 1.0f;

  // At least two slots.
  std::vector<engine::Ref<engine::GameObject>> points;

  // A lone racer starts midway between the first two slots.
  void Init(int racerCount);
  // The follow camera, HUD and buttons are off while the flight plays.
  void PlayPreRaceCamera();
  // The tutorial shows over the race camera, HUD and buttons.
  void DisablePreRaceCamera();
  void PreRaceCameraFinished();
  // Hides the grid once the race is under way.
  void Disable();
};
