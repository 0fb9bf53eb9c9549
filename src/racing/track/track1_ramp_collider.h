#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class TrackController;

// A ramp barrier that stands only when the path variant drives over the ramp the other way.
class Track1RampCollider : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<TrackController> track;

  void Start() override;
  static bool StandsFor(int pathVariant, bool reverse) { return reverse && (pathVariant == 2 || pathVariant == 3); }
};
