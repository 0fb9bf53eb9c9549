/*
 * Turns one sign by flipping its flag and giving its renderer the matching one of the two
 * materials shared through TrackArrows.
 */
#include "racing/track/track_arrow.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "racing/track/track_arrows.h"

void TrackArrow::Reverse() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  // Flipped before the material is chosen, so the new state picks it; a sign without arrows still
  // changes its flag.
  isReversed = !isReversed;
  if (!arrows) return;
  const std::shared_ptr<engine::Material>& material = isReversed ? arrows->reverseArrowMaterial : arrows->arrowMaterial;
  // Without a reverse material the sign keeps the one it has.
  if (material) renderer->SetSharedMaterial(material);
}

void TrackArrow::DeclareType() {
  engine::Reflect<TrackArrow>("TrackArrow")
      .Base<engine::Behaviour>()
      .Field("arrows", &TrackArrow::arrows)
      .Field("isReversed", &TrackArrow::isReversed)
      .Method("Reverse", &TrackArrow::Reverse);
}
