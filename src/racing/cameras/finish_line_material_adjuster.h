#pragma once
#include "platform/scene/behaviour.h"

// Tiles the finish line's texture to the size the line was scaled to.
class FinishLineMaterialAdjuster : public engine::Behaviour {
 public:
  static void DeclareType();

  void Start() override;
};
