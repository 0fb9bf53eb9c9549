/*
 * Alters part of a material's main colour by reading it, changing the copy and writing the whole
 * colour back, once the material is known to have one.
 */
#include "core/extensions/material_extensions.h"

#include "platform/base/log.h"

void MaterialExtensions::SetAlpha(engine::Material& material, float alpha) {
  if (!material.HasMainColor()) {
    engine::Log::Warning("Trying to set alpha on a material without a color property");
    return;
  }
  engine::Color color = material.MainColor();
  color.a = alpha;
  material.SetMainColor(color);
}

void MaterialExtensions::SetGray(engine::Material& material, float grey) {
  if (!material.HasMainColor()) {
    engine::Log::Warning("Trying to set color on a material without a color property");
    return;
  }
  engine::Color color = material.MainColor();
  // Only these three are assigned, so the alpha just read goes back unchanged.
  color.r = color.g = color.b = grey;
  material.SetMainColor(color);
}
