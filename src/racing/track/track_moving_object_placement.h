#pragma once
#include "platform/scene/behaviour.h"

// Where one traffic vehicle starts, and which way it drives along the path points.
class TrackMovingObjectPlacement : public engine::Behaviour {
 public:
  static void DeclareType();

  // Drives with increasing point index.
  bool forward = true;
};
