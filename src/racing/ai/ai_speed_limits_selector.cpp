/*
 * Answers with one fixed triple whatever car is passed: points 1 to 1000 at speed 100.
 */
#include "racing/ai/ai_speed_limits_selector.h"

#include "platform/reflect/type_registry.h"

AISpeedLimitsSelector::SpeedLimits AISpeedLimitsSelector::SelectNormalSpeedLimitsArray(const Car&) const {
  return {1, 1000, 100};
}

void AISpeedLimitsSelector::DeclareType() {
  engine::Reflect<AISpeedLimitsSelector>("AISpeedLimitsSelector").Base<engine::Behaviour>();
}
