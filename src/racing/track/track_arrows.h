#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The track's direction arrows: the arrow materials are mirrored to point the way the map is
// driven, and their texture slides back and forth to animate every arrow at once.
class TrackArrows : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr float animationDelay = 1.0f;
  static constexpr float animationInterval = 0.5f;
  static constexpr float animationStep = 0.5f;

  std::shared_ptr<engine::Material> arrowMaterial;
  // May be missing.
  std::shared_ptr<engine::Material> reverseArrowMaterial;
  // The arrows as authored point against the chain's authored direction.
  bool reverse = false;
  bool even = true;

  void Start() override;
  // Turns both materials to point the way the map is driven.
  void ApplyDirection(bool mapReverse);
  // One step of the animation.
  void Animate();
};
