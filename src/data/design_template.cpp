/*
 * Turns a template file into a live object under the given parent, logging and returning null when
 * the file cannot be found, read or parsed as a JSON object.
 */
#include "data/design_template.h"

#include "data/data_manager.h"
#include "data/register_types.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/object_template.h"

engine::GameObject* DesignTemplate::Spawn(const std::string& templatePath, engine::Transform* parent) {
  // DataManager stands for the whole set of data types: when it is registered, the others are
  // taken to be registered too.
  if (!engine::TypeRegistry::Get().Find<DataManager>()) RegisterDataTypes();
  const std::string file = engine::Resources::FindFile(templatePath, {".json"});
  // A path that was not found and a file that could not be read both end as an empty optional, so
  // one check covers them.
  const auto text = file.empty() ? std::nullopt : engine::Resources::ReadFile(file);
  if (!text) {
    engine::Log::Error(engine::Str("[Template] No template file for \"", templatePath, "\""));
    return nullptr;
  }
  std::string error;
  const auto json = engine::ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    engine::Log::Error(engine::Str("[Template] ", file, " is not a JSON object ", error));
    return nullptr;
  }
  engine::SpawnOptions options;
  options.parent = parent;
  options.worldPositionStays = false;
  engine::GameObject* made = engine::InstantiateJson(*json, templatePath, options);
  // Replaces whatever local position the template gave its root object.
  if (made) made->transform().SetLocalPosition(engine::Vector3(0.0f));
  return made;
}
