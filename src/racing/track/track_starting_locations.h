#pragma once
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class CinematicCamera;

// The start grid: its slots, in order, where the cars stand before the start, and the pre-race
// camera that flies over it while the countdown runs. Without a camera flight the pre-race
// camera ends at once.
class TrackStartingLocations : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float disableDelay = 1.0f;

  engine::Ref<CinematicCamera> cinematicCamera;
  // The flight for one or two racers.
  std::shared_ptr<engine::AnimatorController> twoOrLessCarsAnimControl;
  // At least two.
  std::vector<engine::Ref<engine::GameObject>> points;

  // Holds the flight at its start; a lone racer starts midway between the first two slots.
  void Init(int racerCount);
  // The follow camera, HUD and buttons are off while the flight plays.
  void PlayPreRaceCamera();
  // The tutorial shows over the race camera, HUD and buttons.
  void DisablePreRaceCamera();
  void PreRaceCameraFinished();
  // Hides the grid once the race is under way.
  void Disable();

  engine::Animator* CameraAnimator() const { return cameraAnimator.Get(); }
  bool IsCinematicCameraOn() const;

 private:
  void ToggleCinematicCamera(bool enable);

  engine::Ref<engine::Animator> cameraAnimator;
};
