/*
 * Spawns a start-position layout by template name at the origin and registers its start point with
 * reflection, so the point can be filled in by name.
 */
#include "racing/track/track_start_set.h"

#include "core/extensions/creation_helper.h"
#include "platform/reflect/type_registry.h"

TrackStartSet* TrackStartSet::Create(const std::string& templateName) {
  return CreationHelper::Spawn<TrackStartSet>(directory + templateName, engine::Vector3(0.0f));
}

void TrackStartSet::DeclareType() {
  engine::Reflect<TrackStartSet>("TrackStartSet").Base<engine::Behaviour>().Field("startPoint", &TrackStartSet::startPoint);
}
