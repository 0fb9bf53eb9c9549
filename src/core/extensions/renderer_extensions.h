#pragma once
#include "platform/render/renderer.h"

class RendererExtensions {
 public:
  // Changes the alpha of the renderer's own material (a copy is made on first use).
  static void SetMaterialAlpha(engine::Renderer& renderer, float alpha);
};
