#include "racing/effects/register_types.h"

#include "core/materials/project_materials.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/register_types.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/flare.h"
#include "racing/effects/skidmarks.h"
#include "racing/effects/spark_controller.h"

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
}
