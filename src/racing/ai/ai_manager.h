#pragma once
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/ai/ai_skill_data.h"

// Hands each racer of the race the map's computer-driver skill. One per track scene.
class AIManager : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<AIManager> instance;

  // Indexed by racer id; 0 is the player's slot.
  std::vector<AISkillData> skillDatas;

  void OnCreate() override;
  void OnDestroy() override;

  // The player's slot drives without rubber band or nitro; every opponent gets the map's values.
  void InitForRacerCount(int racerCount, float skill, float modifier, float nitroFactor);
  AISkillData GetSkillData(int racerID);

 private:
  // From the race description in use; run again on first use when the race controller made
  // the description after this manager was created.
  void InitFromRace();
  bool initialized = false;
};
