/*
 * Spawns a traffic layout by template name and gives checked access to its starting places.
 */
#include "racing/track/track_moving_object_set.h"

#include "core/extensions/creation_helper.h"
#include "platform/reflect/type_registry.h"

TrackMovingObjectSet* TrackMovingObjectSet::Create(const std::string& templateName) {
  return CreationHelper::Spawn<TrackMovingObjectSet>(directory + templateName, engine::Vector3(0.0f));
}

TrackMovingObjectPlacement* TrackMovingObjectSet::Item(int i) const {
  // The range is checked before the cast, because a negative index would turn into a huge size_t.
  // With three placements, 0 to 2 are valid, while -1 and 3 give none.
  if (i < 0 || i >= Count()) return nullptr;
  return movingObjectPlacements[static_cast<size_t>(i)].Get();
}

void TrackMovingObjectSet::DeclareType() {

  engine::Reflect<TrackMovingObjectSet>("TrackMovingObjectSet")
      .Base<engine::Behaviour>()
      .Field("movingObjectPlacements", &TrackMovingObjectSet::movingObjectPlacements);
}
