#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class TrackStartingLocations;

// The pre-race camera. Its flight ends with an animation event calling PreRaceCinematicFinished.
class CinematicCamera : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<TrackStartingLocations> startLocs;

  void Start() override;
  void PreRaceCinematicFinished();
};
