/*
 * Declares the vehicle types first and then the computer drivers, with AICarController ahead of
 * OpponentHunter, which names it as its base.
 */
#include "racing/ai/register_types.h"

#include "racing/ai/ai_car.h"
#include "racing/ai/ai_car_controller.h"
#include "racing/ai/ai_manager.h"
#include "racing/ai/ai_speed_limits_selector.h"
#include "racing/ai/opponent_hunter.h"
#include "racing/vehicle/register_types.h"

void RegisterRacingAiTypes() {
  // The driver contract the computer driver fills in.
  RegisterRacingVehicleTypes();
  AIManager::DeclareType();
  AISpeedLimitsSelector::DeclareType();
  AICar::DeclareType();
  AICarController::DeclareType();
  OpponentHunter::DeclareType();
}
