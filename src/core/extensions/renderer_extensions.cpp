#include "core/extensions/renderer_extensions.h"

#include "core/extensions/material_extensions.h"

void RendererExtensions::SetMaterialAlpha(engine::Renderer& renderer, float alpha) {
  if (auto material = renderer.Material()) MaterialExtensions::SetAlpha(*material, alpha);
}
