/*
 * Reacts to the events of the car above it in the hierarchy: braking changes the alpha of the
 * lights' tint, and painting swaps recoloured copies of the paint materials into the listed
 * renderers.
 */
#include "racing/effects/car_materials.h"

#include <string>

#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car.h"

CarMaterials* CarMaterials::Of(engine::GameObject& car) { return car.GetComponentInChildren<CarMaterials>(true); }

void CarMaterials::OnCreate() {
  // Subscribed before the lights check, so a car without a lights renderer can still be painted.
  if (Car* car = gameObject().GetComponentInParent<Car>()) {
    car->painted.Add(this, &CarMaterials::SetColor);
    car->brakeLightsToggled.Add(this, &CarMaterials::ToggleLights);
  }
  if (!lightsRenderer) return;
  mat = lightsRenderer->Material();
  if (mat) lightsColor = mat->GetColor(tintProperty);
}

void CarMaterials::ToggleLights(bool on) {
  // lightsOn starts false, so a first call with false changes nothing and the material keeps its
  // own alpha.
  if (on == lightsOn) return;
  if (mat) {
    engine::Color tint = lightsColor;
    tint.a = on ? brakeLightsAlpha : cruiseLightsAlpha;
    mat->SetColor(tintProperty, tint);
  }
  lightsOn = on;
}

void CarMaterials::SetColor(const engine::Color& color) {
  for (const auto& paint : colorMaterials) {
    if (!paint) continue;
    // Colouring a copy leaves the shared paint as it was for its other users; all of this car's
    // renderers share the one copy.
    auto copy = std::make_shared<engine::Material>(*paint);
    copy->SetMainColor(color);
    for (const auto& renderer : colorRenderers) {
      if (!renderer) continue;
      std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
      for (auto& m : materials) {
        // A prefix test, so paint "Body" also matches "Body (Instance)", but "Body2" as well.
        if (m && m->Name().rfind(paint->Name(), 0) == 0) m = copy;
      }
      renderer->SetMaterials(std::move(materials));
    }
  }
}

void CarMaterials::DeclareType() {
  engine::Reflect<CarMaterials>("CarMaterials")
      .Base<engine::Behaviour>()
      .Field("lightsRenderer", &CarMaterials::lightsRenderer)
      .Field("cruiseLightsAlpha", &CarMaterials::cruiseLightsAlpha)
      .Field("brakeLightsAlpha", &CarMaterials::brakeLightsAlpha)
      .Field("colorMaterials", &CarMaterials::colorMaterials)
      .Field("colorRenderers", &CarMaterials::colorRenderers);
}
