#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/track/track_moving_object_placement.h"

// Root of a traffic layout: the places where traffic vehicles start.
class TrackMovingObjectSet : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* directory = "TrackLayouts/MovingObjects/";

  std::vector<engine::Ref<TrackMovingObjectPlacement>> movingObjectPlacements;

  // directory + templateName at the origin; none, with an error logged, when it cannot be made.
  static TrackMovingObjectSet* Create(const std::string& templateName);

  // None for a missing or destroyed placement.
  TrackMovingObjectPlacement* Item(int i) const;
  int Count() const { return static_cast<int>(movingObjectPlacements.size()); }
};
