/*
 * Keeps a table of driver skills, one entry per racer, and answers lookups by racer id. It is
 * filled at creation if a race description exists, otherwise by a later lookup.
 */
#include "racing/ai/ai_manager.h"

#include <algorithm>

#include "data/map_data.h"
#include "data/race_data.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

engine::Ref<AIManager> AIManager::instance;

void AIManager::OnCreate() {
  instance.Reset(this);
  InitFromRace();
}

void AIManager::OnDestroy() {
  // Another manager may have registered itself since, and its reference must survive.
  if (instance.Get() == this) instance.Reset();
}

void AIManager::InitFromRace() {
  const RaceData* race = RaceData::current.get();
  // Leaves `initialized` false, so the next lookup tries again.
  if (!race) return;
  const MapAIData defaults;
  const MapAIData& ai = race->map ? race->map->mapAIData : defaults;
  InitForRacerCount(race->RacerCount(), ai.skill, ai.skillModifier, ai.nitroFactor);
}

void AIManager::InitForRacerCount(int racerCount, float skill, float modifier, float nitroFactor) {
  // At least one entry is made, which keeps the write to slot 0 valid for a count of 0.
  skillDatas.assign(static_cast<size_t>(std::max(racerCount, 1)), AISkillData(skill, modifier, nitroFactor));
  skillDatas[0] = AISkillData(1.0f, 0.0f, 0.0f);
  initialized = true;
}

AISkillData AIManager::GetSkillData(int racerID) {
  if (!initialized) InitFromRace();
  if (racerID < 0 || racerID >= static_cast<int>(skillDatas.size())) {
    engine::Log::Warning(engine::Str("[AIManager] Getting skill for nonexistent id: ", racerID));
    return AISkillData::Fallback();
  }
  return skillDatas[static_cast<size_t>(racerID)];
}

void AIManager::DeclareType() {

  engine::Reflect<AIManager>("AIManager").Base<engine::Behaviour>();
}
