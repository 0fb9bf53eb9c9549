#pragma once
#include <vector>

#include "platform/scene/behaviour.h"

// Gives the camera on its object a draw distance per physics layer; entries below 1 draw as
// far as the camera's far clip.
class CameraCullingDistanceAdjuster : public engine::Behaviour {
 public:
  static void DeclareType();

  std::vector<float> cullingDistances;

  void OnCreate() override;
};
