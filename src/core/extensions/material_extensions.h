#pragma once
#include "platform/render/material.h"

class MaterialExtensions {
 public:
  // Replaces the alpha of the main colour; a material without one is left as it was, with a warning.
  static void SetAlpha(engine::Material& material, float alpha);
  // Red, green and blue of the main colour set to `grey`, alpha kept.
  static void SetGray(engine::Material& material, float grey);
};
