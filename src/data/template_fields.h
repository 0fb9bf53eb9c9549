#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Design data templates are JSON files below the resource root:
//   {"name": ..., "components": [{"type": "DataManager", "fields": {...}}]}
// These read the "fields" of one component. Failures are logged and give none.
class TemplateFields {
 public:
  // `templatePath` as the game names it ("Prefabs/DataManager"), without ".json".
  static std::optional<nlohmann::json> Load(const std::string& templatePath,
                                            const std::string& componentType);
  static std::optional<nlohmann::json> Find(const nlohmann::json& templ,
                                            const std::string& componentType,
                                            std::string& error);
};
