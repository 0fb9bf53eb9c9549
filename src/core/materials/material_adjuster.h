#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"

// Scales the texture tiling of its renderer's own material with the object's local size.
class MaterialAdjuster : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Vector2 factor{1.0f, 1.0f};

  void Start() override;
};
