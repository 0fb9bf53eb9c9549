#pragma once
#include <memory>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// A car's brake lights (the tail lights' tint alpha) and its paint.
class CarMaterials : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* tintProperty = "_TintColor";

  engine::Ref<engine::Renderer> lightsRenderer;
  // The lights renderer's own material.
  std::shared_ptr<engine::Material> mat;
  float cruiseLightsAlpha = 0.3f;
  float brakeLightsAlpha = 1.0f;
  engine::Color lightsColor = engine::Color::White();
  bool lightsOn = false;
  // The paint materials to recolour, and the renderers that use them.
  std::vector<std::shared_ptr<engine::Material>> colorMaterials;
  std::vector<engine::Ref<engine::Renderer>> colorRenderers;

  // The car's own, on it or one of its children; none without one.
  static CarMaterials* Of(engine::GameObject& car);

  void OnCreate() override;
  void ToggleLights(bool on);
  void SetColor(const engine::Color& color);
};
