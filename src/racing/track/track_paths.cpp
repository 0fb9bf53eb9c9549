/*
 * Builds the racing line by joining the points of path pieces in the order a variant lists them.
 * Setup picks the variant, collects the points, then switches pieces, extra colliders and arrows
 * to match. Its result stays in `points`, which later calls to Points read. The JSON functions
 * below load and save the variants through the reflected fields.
 */
#include "racing/track/track_paths.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "racing/track/track_arrow.h"

// The returned reference is to the member itself, so the next Setup replaces what the caller sees
// through it.
const std::vector<engine::Ref<engine::GameObject>>& TrackPaths::Setup(int variantIndex) {
  // The inner max keeps the upper bound at 0 when there are no variants, since std::clamp needs
  // ordered bounds. With three variants, 7 becomes 2 and -1 becomes 0.
  currentVariant = std::clamp(variantIndex, 0, std::max(static_cast<int>(pathVariants.size()) - 1, 0));
  points.clear();
  // A lone piece is the whole line: its points are taken in authored order, and variants,
  // colliders and arrows are not consulted.
  if (paths.size() == 1) {
    if (paths[0]) points = paths[0]->GetPoints();
    return points;
  }
  if (pathVariants.empty()) {
    engine::Log::Warning("[Track] No path variant to build the racing line from");
    return points;
  }
  const TrackPathVariant& variant = pathVariants[static_cast<size_t>(currentVariant)];
  std::vector<bool> used(paths.size(), false);
  for (const TrackPathVariantPart& part : variant.pathParts) {
    // Parts count pieces from 1, so index 2 means paths[1], and index 0 becomes -1 and is refused
    // below. A refused part is logged and skipped, and the chain goes on with the next one.
    const int piece = part.index - 1;
    if (piece < 0 || piece >= static_cast<int>(paths.size()) || !paths[static_cast<size_t>(piece)]) {
      engine::Log::Warning(engine::Str("[Track] Path variant ", currentVariant, " names no piece ", part.index));
      continue;
    }
    TrackPath& path = *paths[static_cast<size_t>(piece)];
    std::vector<engine::Ref<engine::GameObject>>& piecePoints = path.GetPoints();
    if (part.reverse) std::reverse(piecePoints.begin(), piecePoints.end());
    points.insert(points.end(), piecePoints.begin(), piecePoints.end());
    path.Toggle(true);
    used[static_cast<size_t>(piece)] = true;
  }
  // Only pieces that no part used are switched off, so this has to wait until the whole chain has
  // been walked.
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!used[i] && paths[i]) paths[i]->Toggle(false);
  }
  if (!variant.collidersIndices.empty()) {
    for (size_t i = 0; i < extraColliders.size(); ++i) {
      // These indices count from 0, unlike the piece indices: with {0, 2} and four colliders, 0
      // and 2 go on, 1 and 3 go off.
      const bool on = std::find(variant.collidersIndices.begin(), variant.collidersIndices.end(),
                                static_cast<int>(i)) != variant.collidersIndices.end();
      if (extraColliders[i]) extraColliders[i]->SetActive(on);
    }
  }
  for (const int index : variant.reverseArrowIndices) {
    // A bad index or an empty entry gives no sign, which leads to the same warning as a sign
    // without an arrow.
    engine::GameObject* sign = index >= 0 && index < static_cast<int>(extraColliders.size())
                                   ? extraColliders[static_cast<size_t>(index)].Get()
                                   : nullptr;
    TrackArrow* arrow = sign ? sign->GetComponentInChildren<TrackArrow>(true) : nullptr;
    if (!arrow) {
      engine::Log::Warning(engine::Str("[Track] Path variant ", currentVariant, " names no arrow at extra collider ", index));
      continue;
    }
    arrow->Reverse();
  }
  return points;
}

void TrackPaths::Disable() {
  for (engine::Ref<TrackPath>& path : paths) {
    if (path) path->Toggle(false);
  }
}

namespace {

// Reads one optional member. It fails only when the member is present and cannot be read.
template <typename T>
bool ReadMember(const engine::Json& json, const char* name, T& value, engine::LoadContext& context) {
  const auto it = json.find(name);
  // A missing member keeps the value it had: {"index": 3} read into a new part gives index 3 and
  // reverse false.
  if (it == json.end()) return true;
  using engine::ReadField;
  return ReadField(*it, value, context);
}

}  // namespace

// The && stops at the first member that fails, so a failed read can leave the value partly filled.
bool ReadField(const engine::Json& json, TrackPaths::TrackPathVariantPart& value, engine::LoadContext& context) {
  if (!json.is_object()) return false;
  return ReadMember(json, "index", value.index, context) && ReadMember(json, "reverse", value.reverse, context);
}

bool ReadField(const engine::Json& json, TrackPaths::TrackPathVariant& value, engine::LoadContext& context) {
  if (!json.is_object()) return false;
  return ReadMember(json, "pathParts", value.pathParts, context) &&
         ReadMember(json, "collidersIndices", value.collidersIndices, context) &&
         ReadMember(json, "reverseArrowIndices", value.reverseArrowIndices, context);
}

engine::Json WriteField(const TrackPaths::TrackPathVariantPart& value, engine::SaveContext&) {
  return engine::Json{{"index", value.index}, {"reverse", value.reverse}};
}

// The member names must match those in ReadField: a name found on one side only would be passed
// over on loading without an error.
engine::Json WriteField(const TrackPaths::TrackPathVariant& value, engine::SaveContext& context) {
  using engine::WriteField;
  return engine::Json{{"pathParts", WriteField(value.pathParts, context)},
                      {"collidersIndices", WriteField(value.collidersIndices, context)},
                      {"reverseArrowIndices", WriteField(value.reverseArrowIndices, context)}};
}

void TrackPaths::DeclareType() {
  engine::Reflect<TrackPaths>("TrackPaths")
      .Base<engine::Behaviour>()
      .Field("paths", &TrackPaths::paths)
      .Field("pathVariants", &TrackPaths::pathVariants)
      .Field("extraColliders", &TrackPaths::extraColliders)
      .Field("currentVariant", &TrackPaths::currentVariant);
}
