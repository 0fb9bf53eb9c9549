#pragma once
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_names.h"
#include "data/reward.h"

enum class GoalType { Position = 0, DuelWin = 1, Checkpoints = 2 };

inline constexpr EnumEntry<GoalType> kGoalTypeNames[] = {{GoalType::Position, "Position"},
                                                         {GoalType::DuelWin, "DuelWin"},
                                                         {GoalType::Checkpoints, "Checkpoints"}};
inline std::span<const EnumEntry<GoalType>> EnumEntries(GoalType) { return kGoalTypeNames; }

// A trophy's value is its number.
enum class GoalTrophy { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

inline constexpr EnumEntry<GoalTrophy> kGoalTrophyNames[] = {{GoalTrophy::None, "None"},
                                                             {GoalTrophy::Bronze, "Bronze"},
                                                             {GoalTrophy::Silver, "Silver"},
                                                             {GoalTrophy::Gold, "Gold"}};
inline std::span<const EnumEntry<GoalTrophy>> EnumEntries(GoalTrophy) { return kGoalTrophyNames; }

// A map's goal: steps, best first, each reached by a finishing position at most its value
// (at least, for checkpoint goals), paying its reward in full once and times the mode's repeat
// multiplier after that.
class Goal {
 public:
  struct GoalStep {
    int value = 0;
    Reward reward;
    bool completed = false;
    GoalTrophy trophy = GoalTrophy::None;
  };

  GoalType type = GoalType::Position;
  std::vector<GoalStep> steps;
  int completionPercent = 0;

  Goal() = default;
  Goal(GoalType type, std::vector<GoalStep> steps);

  void Init();
  void Init(float rewardMult);

  int TotalSteps() const { return static_cast<int>(steps.size()); }
  bool CheckAchievedValue(int achievedValue, int stepValue) const;
  Reward GetTotalNotEarnedReward() const;
  Reward GetTotalEarnedReward(int achievedValue, bool markCompleted);
  void MarkCompleted(int achievedValue);
  void CalcPercent();
  GoalTrophy GetTrophy() const;
  float CompletedRewardMultiplier() const { return completedRewardMultiplier; }

  // One digit per step.
  std::string& AppendSaveTo(std::string& builder) const;
  // Applies the step digits; steps beyond them keep their flags. More digits than steps is
  // malformed: false with the reason, and nothing changes.
  bool Load(std::string_view digits, std::string& error);

 private:
  Reward StepReward(const GoalStep& step) const;

  bool countingUpwards = false;
  float completedRewardMultiplier = 1.0f;
};

void from_json(const nlohmann::json& json, Goal::GoalStep& step);
void from_json(const nlohmann::json& json, Goal& goal);
