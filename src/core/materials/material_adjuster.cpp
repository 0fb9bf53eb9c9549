#include "core/materials/material_adjuster.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

void MaterialAdjuster::Start() {
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  auto material = renderer->Material();
  if (!material) return;
  const engine::Vector3 scale = transform().LocalScale();
  material->SetMainTextureScale(engine::Vector2(scale.x * factor.x, scale.y * factor.y));
}

void MaterialAdjuster::DeclareType() {
  engine::Reflect<MaterialAdjuster>("MaterialAdjuster").Base<engine::Behaviour>().Field("factor", &MaterialAdjuster::factor);
}
