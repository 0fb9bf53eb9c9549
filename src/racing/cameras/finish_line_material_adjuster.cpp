/*
 * Sets the texture tiling of the renderer's material once, at Start, from the node's local x and y
 * scale, so scaling the line later leaves the tiling as it was.
 */
#include "racing/cameras/finish_line_material_adjuster.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void FinishLineMaterialAdjuster::Start() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  const engine::Vector3 scale = transform().LocalScale();
  auto material = renderer->Material();
  if (!material) return;
  // A line scaled to 10 by 2 gets a tiling of 9.95 by 1.95.
  material->SetMainTextureScale(engine::Vector2(scale.x - 0.05f, scale.y - 0.05f));
}

void FinishLineMaterialAdjuster::DeclareType() {
  engine::Reflect<FinishLineMaterialAdjuster>("FinishLineMaterialAdjuster").Base<engine::Behaviour>();
}
