#pragma once
#include <vector>

#include "platform/reflect/field_codec.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/track/track_path.h"

// The path pieces of a track scene and the variants that chain them into a closed racing line.
class TrackPaths : public engine::Behaviour {
 public:
  static void DeclareType();

  struct TrackPathVariantPart {
    // 1-based index into paths.
    int index = 1;
    // The piece is driven against its authored order.
    bool reverse = false;
  };
  struct TrackPathVariant {
    std::vector<TrackPathVariantPart> pathParts;
    // Extra colliders this variant switches on; empty leaves them as they are.
    std::vector<int> collidersIndices;
    // Extra colliders whose direction arrow points the other way in this variant.
    std::vector<int> reverseArrowIndices;
  };

  std::vector<engine::Ref<TrackPath>> paths;
  std::vector<TrackPathVariant> pathVariants;
  // Barriers and signs that belong to some variants only.
  std::vector<engine::Ref<engine::GameObject>> extraColliders;
  int currentVariant = 0;

  // Assembles the chain of the variant (clamped to the authored ones) and switches the pieces.
  const std::vector<engine::Ref<engine::GameObject>>& Setup(int variantIndex);
  // Switches every piece off: the scene's own debug points are used instead.
  void Disable();
  const std::vector<engine::Ref<engine::GameObject>>& Points() const { return points; }

 private:
  std::vector<engine::Ref<engine::GameObject>> points;
};

bool ReadField(const engine::Json& json, TrackPaths::TrackPathVariantPart& value, engine::LoadContext& context);
bool ReadField(const engine::Json& json, TrackPaths::TrackPathVariant& value, engine::LoadContext& context);
engine::Json WriteField(const TrackPaths::TrackPathVariantPart& value, engine::SaveContext& context);
engine::Json WriteField(const TrackPaths::TrackPathVariant& value, engine::SaveContext& context);
