#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Root of a start-position layout: marks where the start line of the map's run lies. The track
// controller starts its chain at the path point nearest to it.
class TrackStartSet : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* directory = "TrackLayouts/StartPositions/";

  engine::Ref<engine::GameObject> startPoint;

  // directory + templateName at the origin; none, with an error logged, when it cannot be made.
  static TrackStartSet* Create(const std::string& templateName);
};
