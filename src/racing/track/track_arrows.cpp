/*
 * Steers the signs through two shared materials instead of one by one: Start mirrors the textures
 * for the driving direction, then a repeating call shifts them.
 */
#include "racing/track/track_arrows.h"

#include "core/extensions/script_extensions.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/reflect/type_registry.h"

void TrackArrows::Start() {
  const RaceData* race = RaceData::current.get();
  ApplyDirection(race && race->map && race->map->isReverse);
  ScriptExtensions::InvokeRepeating(this, &TrackArrows::Animate, animationDelay, animationInterval);
}

void TrackArrows::ApplyDirection(bool mapReverse) {
  // Mirrored when exactly one flag is set; a reversed map with arrows authored backwards cancels
  // out to 1. The reverse material below gets the opposite sign.
  const float x = mapReverse != reverse ? -1.0f : 1.0f;
  if (arrowMaterial) {
    arrowMaterial->SetMainTextureScale(engine::Vector2(x, arrowMaterial->MainTextureScale().y));
  }
  if (reverseArrowMaterial) {
    reverseArrowMaterial->SetMainTextureScale(engine::Vector2(-x, reverseArrowMaterial->MainTextureScale().y));
  }
}

void TrackArrows::Animate() {
  // The offset is set, not added, so it cannot drift: it alternates between 0.5 and 0 on x.
  const engine::Vector2 offset = even ? engine::Vector2(animationStep, 0.0f) : engine::Vector2(0.0f);
  if (arrowMaterial) arrowMaterial->SetMainTextureOffset(offset);
  if (reverseArrowMaterial) reverseArrowMaterial->SetMainTextureOffset(offset);
  even = !even;
}

void TrackArrows::DeclareType() {

  engine::Reflect<TrackArrows>("TrackArrows")
      .Base<engine::Behaviour>()
      .Field("arrowMaterial", &TrackArrows::arrowMaterial)
      .Field("reverseArrowMaterial", &TrackArrows::reverseArrowMaterial)
      .Field("reverse", &TrackArrows::reverse)
      .Field("even", &TrackArrows::even)
      .Method("Animate", &TrackArrows::Animate);
}
