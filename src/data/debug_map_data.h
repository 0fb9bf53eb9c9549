#pragma once
#include "data/map_data.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The map of a race scene started without the menu: the component of the template
// "Prefabs/DebugMapData", made on first use under the persistent anchor.
class DebugMapData : public MapData, public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePath = "Prefabs/DebugMapData";

  // Never fails: without a readable template the debug map keeps the default map values.
  static DebugMapData& Instance();
  static bool HasInstance();

 private:
  static engine::Ref<DebugMapData> instance;
};
