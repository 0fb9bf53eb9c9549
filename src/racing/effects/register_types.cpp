#include "racing/effects/register_types.h"

#include "core/materials/project_materials.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/register_types.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/flare.h"
#include "racing/effects/skidmarks.h"
#include "racing/effects/spark_controller.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_hooks.h"
#include "racing/vehicle/drivetrain.h"

namespace {

CarMaterials* MaterialsOf(Drivetrain& dt) {
  if (auto* known = static_cast<CarMaterials*>(dt.materials.Get())) return known;
  CarMaterials* found = CarMaterials::Of(dt.gameObject());
  dt.materials.Reset(found);
  return found;
}

}  // namespace

void RegisterCarEffectHooks() {
  CarHooks::toggleLights = [](Drivetrain& dt, bool on) {
    if (CarMaterials* materials = MaterialsOf(dt)) materials->ToggleLights(on);
  };
  CarHooks::setColor = [](Car& car, const engine::Color& color) {
    CarMaterials* materials = car.dt ? MaterialsOf(*car.dt) : CarMaterials::Of(car.gameObject());
    if (materials) materials->SetColor(color);
  };
  CarHooks::createSkidmarks = [](const std::string& suffix, float groundOffset) -> engine::Behaviour* {
    return Skidmarks::CreateSkidmarks(suffix, ProjectMaterials::Skids(), groundOffset);
  };
  CarHooks::addSkidMark = [](engine::Behaviour& strip, const engine::Vector3& position, const engine::Vector3& normal,
                             float intensity, int lastIndex) {
    auto* marks = dynamic_cast<Skidmarks*>(&strip);
    return marks ? marks->AddSkidMark(position, normal, intensity, lastIndex) : -1;
  };
}

void RegisterRacingEffectTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  engine::RegisterRenderTypes();

  Reflect<Skidmarks>("Skidmarks")
      .Base<Behaviour>()
      .Field("maxMarks", &Skidmarks::maxMarks)
      .Field("markWidth", &Skidmarks::markWidth)
      .Field("groundOffset", &Skidmarks::groundOffset)
      .Field("minDistance", &Skidmarks::minDistance)
      .Field("loggingEnabled", &Skidmarks::loggingEnabled)
      .Field("indexShift", &Skidmarks::indexShift)
      .Field("meshFilter", &Skidmarks::meshFilter)
      .Method("InitSkidmarks", &Skidmarks::InitSkidmarks)
      .Method("RefreshMesh", &Skidmarks::RefreshMesh);
  Reflect<ProSkidmarks>("ProSkidmarks")
      .Base<Behaviour>()
      .Field("maxMarks", &ProSkidmarks::maxMarks)
      .Field("markWidth", &ProSkidmarks::markWidth)
      .Field("groundOffset", &ProSkidmarks::groundOffset)
      .Field("minDistance", &ProSkidmarks::minDistance)
      .Field("loggingEnabled", &ProSkidmarks::loggingEnabled);
  Reflect<SparkController>("SparkController")
      .Base<Behaviour>()
      .Field("leftSparkles", &SparkController::leftSparkles)
      .Field("rightSparkles", &SparkController::rightSparkles);
  Reflect<CarMaterials>("CarMaterials")
      .Base<Behaviour>()
      .Field("lightsRenderer", &CarMaterials::lightsRenderer)
      .Field("cruiseLightsAlpha", &CarMaterials::cruiseLightsAlpha)
      .Field("brakeLightsAlpha", &CarMaterials::brakeLightsAlpha)
      .Field("colorMaterials", &CarMaterials::colorMaterials)
      .Field("colorRenderers", &CarMaterials::colorRenderers);
  Reflect<CarShadow>("CarShadow")
      .Base<Behaviour>()
      .Field("carTransform", &CarShadow::carTransform)
      .Field("offset", &CarShadow::offset);
  Reflect<Flare>("Flare")
      .Base<Behaviour>()
      .Field("colorAmpMin", &Flare::colorAmpMin)
      .Field("colorAmpMax", &Flare::colorAmpMax);
  Reflect<Glow>("Glow")
      .Base<Behaviour>()
      .Field("glowTime", &Glow::glowTime)
      .Method("FadeIn", &Glow::FadeIn)
      .Method("FadeOut", &Glow::FadeOut);

  RegisterCarEffectHooks();
}
