/*
 * Reads a JSON template from disk and returns the fields of the first component of the wanted
 * type. Load does the file access, parsing and logging, then passes the parsed tree to Find. Find
 * touches no file and reports failure through `error`, so it also works on JSON already in memory.
 */
#include "data/template_fields.h"

#include <fstream>
#include <sstream>

#include "platform/base/app_paths.h"
#include "platform/base/log.h"

std::optional<nlohmann::json> TemplateFields::Load(const std::string& templatePath,
                                                   const std::string& componentType) {
  const std::string file = engine::AppPaths::AssetRoot() + "/" + templatePath + ".json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("[Template] Cannot open " + file);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so bad text gives a discarded value that the next
  // check catches.
  nlohmann::json templ = nlohmann::json::parse(text.str(), nullptr, false);
  if (templ.is_discarded()) {
    engine::Log::Error("[Template] " + file + " is not valid JSON");
    return std::nullopt;
  }
  std::string error;
  auto fields = Find(templ, componentType, error);
  if (!fields) engine::Log::Error("[Template] " + file + ": " + error);
  return fields;
}

std::optional<nlohmann::json> TemplateFields::Find(const nlohmann::json& templ,
                                                   const std::string& componentType,
                                                   std::string& error) {
  const auto components = templ.is_object() ? templ.find("components") : templ.end();
  if (!templ.is_object() || components == templ.end() || !components->is_array()) {
    error = "no \"components\" list";
    return std::nullopt;
  }
  for (const auto& component : *components) {
    if (!component.is_object()) continue;
    const auto type = component.find("type");
    // The first match wins; a later component of the same type is not looked at.
    if (type == component.end() || *type != componentType) continue;
    const auto fields = component.find("fields");
    // Missing fields are not a failure: the caller gets an empty object, distinct from nullopt.
    if (fields == component.end()) return nlohmann::json::object();
    if (!fields->is_object()) {
      error = "the fields of " + componentType + " are not an object";
      return std::nullopt;
    }
    return *fields;
  }
  error = "no component of type " + componentType;
  return std::nullopt;
}
