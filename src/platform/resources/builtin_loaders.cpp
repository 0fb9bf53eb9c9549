/*
 * Ties file extensions to the code that turns a file into a resource object. The two loaders that
 * need parsed JSON go through LoadJsonFile, which uses ParseJson and logs malformed text, and each
 * loader hands back null when it has nothing to return.
 */
#include "platform/resources/builtin_loaders.h"

#include "platform/base/log.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/mesh_cache.h"
#include "platform/resources/object_template.h"

namespace engine {

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

namespace {

std::optional<Json> LoadJsonFile(const std::string& file) {
  auto text = Resources::ReadFile(file);
  // An unreadable file gives none without a message from here; only a failed parse is logged
  // below.
  if (!text) return std::nullopt;
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) Log::Error(Str("[Resources] ", file, " is not valid JSON: ", error));
  return json;
}

}  // namespace

void RegisterBuiltinLoaders() {
  Resources::RegisterLoader<TextAsset>(
      {".txt", ".json", ".csv", ".bytes", ""}, [](const std::string& file, const std::string&) {
        auto text = Resources::ReadFile(file);
        return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
      });
  Resources::RegisterLoader<JsonAsset>({".json"}, [](const std::string& file, const std::string&) {
    auto json = LoadJsonFile(file);
    return json ? std::make_shared<JsonAsset>(std::move(*json)) : nullptr;
  });
  // The ".json" extension is registered for three resource types, so the extension alone does not
  // decide what a file becomes.
  Resources::RegisterLoader<ObjectTemplate>(
      {".json"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<ObjectTemplate> {
        auto json = LoadJsonFile(file);
        if (!json) return nullptr;
        // A list or a bare number is valid JSON too, but a template's root must have keys to look
        // up.
        if (!json->is_object()) {
          Log::Error(Str("[Resources] Template ", path, " is not a JSON object"));
          return nullptr;
        }
        return std::make_shared<ObjectTemplate>(std::move(*json));
      });
  Resources::RegisterLoader<MeshData>({".obj"}, LoadMeshFile);
}

}  // namespace engine
