#include "data/debug_map_data.h"

#include "core/extensions/persistent_anchor.h"
#include "data/design_template.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

engine::Ref<DebugMapData> DebugMapData::instance;

DebugMapData& DebugMapData::Instance() {
  if (instance) return *instance;
  engine::GameObject* made = DesignTemplate::Spawn(templatePath, PersistentAnchor::Get());
  DebugMapData* map = made ? made->GetComponent<DebugMapData>() : nullptr;
  if (!map) {
    engine::Log::Error("[RaceData] No debug map template; using default map values");
    if (made) engine::Destroy(made);
    engine::GameObject* object = engine::GameObject::Create("DebugMapData");
    object->transform().SetParent(PersistentAnchor::Get(), false);
    map = object->AddComponent<DebugMapData>();
  }
  instance.Reset(map);
  map->Init(nullptr);
  return *map;
}

bool DebugMapData::HasInstance() { return static_cast<bool>(instance); }
