/*
 * Registers the engine's render types first and then the effect components one by one, each
 * through its own static DeclareType; a new effect component needs its line here.
 */
#include "racing/effects/register_types.h"

#include "platform/render/register_types.h"
#include "racing/effects/car_materials.h"
#include "racing/effects/car_shadow.h"
#include "racing/effects/flare.h"
#include "racing/effects/skidmarks.h"
#include "racing/effects/spark_controller.h"

void RegisterRacingEffectTypes() {
  engine::RegisterRenderTypes();
  Skidmarks::DeclareType();
  ProSkidmarks::DeclareType();
  SparkController::DeclareType();
  CarMaterials::DeclareType();
  CarShadow::DeclareType();
  Flare::DeclareType();
  Glow::DeclareType();
}
