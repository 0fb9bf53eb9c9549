#pragma once
#include <memory>
#include <string>

#include "platform/render/draw_item.h"
#include "platform/render/material.h"

namespace engine {

// The scene's sky, ambient light and fog. Each scene's "settings" set them when it loads:
//   {"ambientLight": [r, g, b], "skybox": "Materials/Sky", "fog": true,
//    "fogMode": "Linear" | "Exponential" | "ExponentialSquared", "fogColor": [r, g, b],
//    "fogDensity": 0.01, "fogStartDistance": 0, "fogEndDistance": 300}
// and whatever a scene leaves out returns to its default.
struct RenderSettings {
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  std::shared_ptr<Material> skybox;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  static RenderSettings& Current();
  // Back to the defaults, then the values of a scene's settings; bad values are logged
  // (naming `source`) and left at their defaults.
  static void Apply(const Json& settings, const std::string& source);
};

}  // namespace engine
