/*
 * Makes the debug map on first use and returns the same object while it lives. A template without
 * the component, or one that cannot be spawned, leads to a plain object holding default values,
 * and both routes then share the same final steps. DeclareType exposes the inherited map fields to
 * reflection under their template names.
 */
#include "data/debug_map_data.h"

#include "core/extensions/persistent_anchor.h"
#include "data/design_field.h"
#include "data/design_template.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"

engine::Ref<DebugMapData> DebugMapData::instance;

DebugMapData& DebugMapData::Instance() {
  if (instance) return *instance;
  engine::GameObject* made = DesignTemplate::Spawn(templatePath, PersistentAnchor::Get());
  DebugMapData* map = made ? made->GetComponent<DebugMapData>() : nullptr;
  if (!map) {
    engine::Log::Error("[RaceData] No debug map template; using default map values");
    // The object spawned but carries no DebugMapData; left alone, it would remain under the anchor
    // beside the fallback made below.
    if (made) engine::Destroy(made);
    engine::GameObject* object = engine::GameObject::Create("DebugMapData");
    object->transform().SetParent(PersistentAnchor::Get(), false);
    map = object->AddComponent<DebugMapData>();
  }
  // Stored before Init, so that a call to Instance() during Init returns this map instead of
  // spawning another.
  instance.Reset(map);
  // Null because no game mode holds this map; GameModeData passes itself here for the maps it
  // owns.
  map->Init(nullptr);
  return *map;
}

// Tests the reference without creating the map, which Instance() would do.
bool DebugMapData::HasInstance() { return static_cast<bool>(instance); }

namespace {

// The debug map's fields are those of MapData.
template <typename F>
F DebugMapData::*MapField(F MapData::*member) {
  // C++ converts a pointer to a base-class member into a pointer to a derived-class member
  // implicitly, so the return needs no cast. The result is typed on DebugMapData, the class being
  // reflected.
  return member;
}

}  // namespace

// A field added to MapData needs its own entry here before the debug template can set it through
// this declaration.
void DebugMapData::DeclareType() {
  engine::Reflect<DebugMapData>("DebugMapData")
      .Base<engine::Behaviour>()
      .Field("id", MapField(&MapData::id))
      .Field("displayName", MapField(&MapData::displayName))
      .Field("picID", MapField(&MapData::picID))
      .Field("raceType", MapField(&MapData::raceType))
      .Field("goal", MapField(&MapData::goal))
      .Field("unlockable", MapField(&MapData::unlockable))
      .Field("isUnlocked", MapField(&MapData::isUnlocked))
      .Field("levelToUnlock", MapField(&MapData::levelToUnlock))
      .Field("prevTrophysToUnlock", MapField(&MapData::prevTrophysToUnlock))
      .Field("costToUnlock", MapField(&MapData::costToUnlock))
      .Field("cooldownInMinutes", MapField(&MapData::cooldownInMinutes))
      .Field("costToSkipDelay", MapField(&MapData::costToSkipDelay))
      .Field("costToPlay", MapField(&MapData::costToPlay))
      .Field("bonusSet", MapField(&MapData::bonusSet))
      .Field("laps", MapField(&MapData::laps))
      .Field("isReverse", MapField(&MapData::isReverse))
      .Field("track", MapField(&MapData::track))
      .Field("startSetTemplateName", MapField(&MapData::startSetTemplateName))
      .Field("checkpointsTemplateName", MapField(&MapData::checkpointsTemplateName))
      .Field("checkpointTimeout", MapField(&MapData::checkpointTimeout))
      .Field("pathVariant", MapField(&MapData::pathVariant))
      .Field("movingObjectSetTemplateName", MapField(&MapData::movingObjectSetTemplateName))
      .Field("mapAIData", MapField(&MapData::mapAIData))
      .Field("showTutorial", MapField(&MapData::showTutorial));
}
