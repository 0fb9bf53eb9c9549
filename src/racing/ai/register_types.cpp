#include "racing/ai/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "racing/ai/ai_car.h"
#include "racing/ai/ai_car_controller.h"
#include "racing/ai/ai_manager.h"
#include "racing/ai/ai_speed_limits_selector.h"
#include "racing/ai/opponent_hunter.h"
#include "racing/vehicle/car_controller.h"
#include "racing/vehicle/register_types.h"

void RegisterRacingAiTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  // The driver contract the computer driver fills in.
  RegisterRacingVehicleTypes();

  Reflect<AIManager>("AIManager").Base<Behaviour>();
  Reflect<AISpeedLimitsSelector>("AISpeedLimitsSelector").Base<Behaviour>();
  Reflect<AICar>("AICar")
      .Base<Behaviour>()
      .Field("outputSteer", &AICar::outputSteer)
      .Field("outputThrottle", &AICar::outputThrottle)
      .Field("outputBrake", &AICar::outputBrake)
      .Field("outputDrift", &AICar::outputDrift)
      .Field("aiSkillModifierBase", &AICar::aiSkillModifierBase)
      .Field("aiSkillModifier", &AICar::aiSkillModifier)
      .Field("aiSkillModifyFactor", &AICar::aiSkillModifyFactor)
      .Field("isSlow", &AICar::isSlow)
      .Field("slowSpeed", &AICar::slowSpeed)
      .Field("speedDifParameter", &AICar::speedDifParameter)
      .Field("turnMaxSpeed", &AICar::turnMaxSpeed)
      .Field("aggressionTurnFactor", &AICar::aggressionTurnFactor)
      .Field("nitro", &AICar::nitro)
      .Method("RaceStarted", &AICar::RaceStarted)
      .Method("StartNitroBurst", &AICar::StartNitroBurst)
      .Method("StopNitroBurst", &AICar::StopNitroBurst)
      .Method("ForcePointRefresh", &AICar::ForcePointRefresh);
  Reflect<AICarController>("AICarController")
      .Base<CarController>()
      .Field("ai", &AICarController::ai)
      .Field("previousNitro", &AICarController::previousNitro);
  Reflect<OpponentHunter>("OpponentHunter").Base<AICarController>();
}
