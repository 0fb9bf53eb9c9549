/*
 * Holds the shared physics settings and fills them from JSON. ApplySettings() hands each section
 * it finds to a helper, and the helpers write through the public Physics setters, so a living
 * world hears about the changes. A helper logs and skips what it can't use and returns false,
 * while valid entries still take effect. Loading from a resource ends in the same path.
 */
#include "platform/physics/physics_settings.h"

#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/resources/json_asset.h"
#include "platform/scene/layers.h"

namespace engine {

PhysicsSettings& Settings() {
  // Created on first use, so the settings are ready even for a caller that runs during static
  // initialization.
  static PhysicsSettings settings;
  return settings;
}

namespace {

// A layer given as its number or its name; -1 when it is neither.
int LayerOf(const Json& value) {
  // Only true integers count: 8 is a layer, 8.0 gives -1, and the string "8" is looked up as a
  // name.
  if (value.is_number_integer()) {
    const int layer = value.get<int>();
    return layer >= 0 && layer < Layers::kCount ? layer : -1;
  }
  if (value.is_string()) return Layers::FromName(value.get<std::string>());
  return -1;
}

bool ApplyGravity(const Json& value) {
  if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
      value[2].is_number()) {
    const Vector3 gravity(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    // SetGravity() returns nothing, so finiteness is tested here as well to be able to report a
    // refusal.
    if (std::isfinite(gravity.x) && std::isfinite(gravity.y) && std::isfinite(gravity.z)) {
      Physics::SetGravity(gravity);
      return true;
    }
  }
  Log::Warning("[Physics] Settings: \"gravity\" is not three numbers; kept");
  return false;
}

bool ApplyLayerNames(const Json& value) {
  if (!value.is_object()) {
    Log::Warning("[Physics] Settings: \"layers\" is not an object of layer numbers and names");
    return false;
  }
  bool ok = true;
  for (const auto& [key, name] : value.items()) {
    int layer = -1;
    try {
      size_t used = 0;
      layer = std::stoi(key, &used);
      // stoi stops at the first character that is not a digit: "8a" gives 8 with `used` at 1 of 2
      // characters, and is rejected. Text without a number, or one too large for an int, throws
      // and ends as -1 too.
      if (used != key.size()) layer = -1;
    } catch (const std::exception&) {
      layer = -1;
    }
    if (layer < 0 || layer >= Layers::kCount || !name.is_string()) {
      Log::Warning(Str("[Physics] Settings: layer entry \"", key, "\" skipped"));
      ok = false;
      continue;
    }
    Physics::SetLayerName(layer, name.get<std::string>());
  }
  return ok;
}

bool ApplyIgnoredPairs(const Json& value) {
  if (!value.is_array()) {
    Log::Warning("[Physics] Settings: \"ignoreLayerCollisions\" is not a list of layer pairs");
    return false;
  }
  bool ok = true;
  for (const Json& pair : value) {
    // The shape is checked before indexing, so an entry that is not a list of two never has its
    // elements read.
    const int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
    const int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
    if (a < 0 || b < 0) {
      Log::Warning(Str("[Physics] Settings: layer pair ", pair.dump(), " skipped"));
      ok = false;
      continue;
    }
    // Pairs are only ever added: those ignored before stay ignored, even when the new list leaves
    // them out.
    Physics::IgnoreLayerCollision(a, b, true);
  }
  return ok;
}

}  // namespace

bool Physics::ApplySettings(const Json& settings) {
  if (!settings.is_object()) {
    Log::Warning("[Physics] Settings are not a JSON object; kept");
    return false;
  }
  bool ok = true;
  // The helper stands before `&& ok` so that it runs even after an earlier section failed; the
  // other way round, one bad section would skip the rest.
  if (settings.contains("gravity")) ok = ApplyGravity(settings["gravity"]) && ok;
  if (settings.contains("layers")) ok = ApplyLayerNames(settings["layers"]) && ok;
  if (settings.contains("ignoreLayerCollisions")) ok = ApplyIgnoredPairs(settings["ignoreLayerCollisions"]) && ok;
  return ok;
}

bool Physics::LoadSettings(std::string_view resourcePath) {
  auto asset = Resources::Load<JsonAsset>(resourcePath);
  if (!asset) {
    Log::Warning(Str("[Physics] No physics settings at \"", resourcePath, "\"; defaults kept"));
    return false;
  }
  return ApplySettings(asset->Document());
}

}  // namespace engine
