#include "racing/track/track_arrow.h"

#include "platform/render/renderer.h"
#include "racing/track/track_arrows.h"

void TrackArrow::Reverse() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  isReversed = !isReversed;
  if (!arrows) return;
  const std::shared_ptr<engine::Material>& material = isReversed ? arrows->reverseArrowMaterial : arrows->arrowMaterial;
  // Without a reverse material the sign keeps the one it has.
  if (material) renderer->SetSharedMaterial(material);
}
