#include "data/register_types.h"

#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/sprite_manager.h"
#include "platform/scene/register_types.h"

void RegisterDataTypes() {
  engine::RegisterSceneTypes();
  DataManager::DeclareType();
  DebugMapData::DeclareType();
  SpriteManager::DeclareType();
}
