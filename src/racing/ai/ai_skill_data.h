#pragma once

// How one racer's computer driver drives: its base skill, how strongly the rubber band against
// the player's progress stretches it, and how long its nitro bursts last.
class AISkillData {
 public:
  float baseSkill = 1.0f;
  float modifier = 0.0f;
  float nitroFactor = 0.0f;

  AISkillData() = default;
  AISkillData(float baseSkill_, float modifier_, float nitroFactor_)
      : baseSkill(baseSkill_), modifier(modifier_), nitroFactor(nitroFactor_) {}

  // A racer the skill table does not know: skill 1, no rubber band, full nitro.
  static AISkillData Fallback() { return {1.0f, 0.0f, 1.0f}; }
};
