#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class TrackArrows;

// One arrow sign beside the road. Path variants that drive past it the other way turn it.
class TrackArrow : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<TrackArrows> arrows;
  bool isReversed = false;

  // Swaps the sign between the arrow and the reverse-arrow material.
  void Reverse();
};
