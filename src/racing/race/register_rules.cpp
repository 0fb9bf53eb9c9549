#include "racing/race/register_rules.h"

#include "platform/reflect/type_registry.h"
#include "racing/race/elimination_control.h"
#include "racing/race/race_start_countdown.h"

void RegisterRacingRuleTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<EliminationControl>("EliminationControl")
      .Base<Behaviour>()
      .Field("eliminationTimers", &EliminationControl::eliminationTimers)
      .Method("FinishEliminationStep", &EliminationControl::FinishEliminationStep);
  Reflect<RaceStartCountdown>("RaceStartCountdown")
      .Base<Behaviour>()
      .Field("lowClip", &RaceStartCountdown::lowClip)
      .Field("highClip", &RaceStartCountdown::highClip)
      .Field("times", &RaceStartCountdown::times)
      .Method("Tick", &RaceStartCountdown::Tick);
}
