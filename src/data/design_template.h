#pragma once
#include <string>

#include "platform/scene/game_object.h"

// Makes a design-data template ("Prefabs/DataManager") below `parent` at local position zero.
// The file is read afresh, not through the resource cache, so that a data root made after the
// resource root moved (tests, tools) sees the files there. The data types are declared first
// when nobody has, so the data can be made before the game has registered its types. None, and
// the reason logged, when the file is missing or broken.
class DesignTemplate {
 public:
  static engine::GameObject* Spawn(const std::string& templatePath, engine::Transform* parent);
};
