/*
 * Measures a race result against a map's steps, prices the steps it meets and keeps the flags from
 * which percentage, trophy and saved digits are worked out. Init must follow the reading of the
 * design data, because the direction of comparison is derived from the type. Ask for a reward
 * before marking steps, since a completed step pays at the repeat rate.
 */
#include "data/goal.h"

#include <cmath>

#include "data/design_json.h"
#include "data/save_record.h"
#include "platform/base/log.h"

Goal::Goal(GoalType type_, std::vector<GoalStep> steps_) : type(type_), steps(std::move(steps_)) {}

void Goal::Init() { countingUpwards = type == GoalType::Checkpoints; }

void Goal::Init(float rewardMult) {
  Init();
  completedRewardMultiplier = rewardMult;
}

// Equality counts as reached: a position step of 2 accepts results 1 and 2, a checkpoint step of 2
// accepts 2 and 3.
bool Goal::CheckAchievedValue(int achievedValue, int stepValue) const {
  return countingUpwards ? achievedValue >= stepValue : achievedValue <= stepValue;
}

Reward Goal::StepReward(const GoalStep& step) const {
  return step.completed ? step.reward * completedRewardMultiplier : step.reward;
}

Reward Goal::GetTotalNotEarnedReward() const {
  Reward total;
  for (const GoalStep& step : steps) total = total + StepReward(step);
  return total;
}

Reward Goal::GetTotalEarnedReward(int achievedValue, bool markCompleted) {
  Reward total;
  for (GoalStep& step : steps) {
    if (!CheckAchievedValue(achievedValue, step.value)) continue;
    // Added before the flag is set, so that a first completion pays in full. With position values
    // 1, 2 and 3, finishing second pays the second and third steps.
    total = total + StepReward(step);
    if (markCompleted) step.completed = true;
  }
  if (markCompleted) CalcPercent();
  return total;
}

void Goal::MarkCompleted(int achievedValue) {
  for (GoalStep& step : steps) {
    if (CheckAchievedValue(achievedValue, step.value)) step.completed = true;
  }
  CalcPercent();
}

void Goal::CalcPercent() {
  if (steps.empty()) {
    completionPercent = 0;
    return;
  }
  int completed = 0;
  for (const GoalStep& step : steps) completed += step.completed ? 1 : 0;
  const float share = static_cast<float>(completed) / static_cast<float>(steps.size()) * 100.0f;
  // Under the default rounding mode halves go to the even number: 1 of 3 steps gives 33, 2 of 3
  // gives 67, 1 of 8 gives 12.
  completionPercent = static_cast<int>(std::nearbyint(share));
}

GoalTrophy Goal::GetTrophy() const {
  // Goes by place in the list and not by the step's trophy field; a place beyond a short list
  // counts as not done.
  auto done = [this](size_t i) { return i < steps.size() && steps[i].completed; };
  switch (type) {
    case GoalType::Position:
    case GoalType::Checkpoints:
      if (done(0)) return GoalTrophy::Gold;
      if (done(1)) return GoalTrophy::Silver;
      if (done(2)) return GoalTrophy::Bronze;
      return GoalTrophy::None;
    case GoalType::DuelWin:
      return done(0) ? GoalTrophy::Gold : GoalTrophy::None;
  }
  engine::Log::Warning("[Map/Goal/Trophy] Unknown mode: " + EnumName(type));
  return GoalTrophy::None;
}

std::string& Goal::AppendSaveTo(std::string& builder) const {
  for (const GoalStep& step : steps) builder += step.completed ? '1' : '0';
  return builder;
}

bool Goal::Load(std::string_view digits, std::string& error) {
  if (digits.size() > steps.size()) {
    error = engine::Str(digits.size(), " step digits for ", steps.size(), " steps");
    return false;
  }
  // Parsed into a temporary so that a bad digit cannot leave half the flags applied. With three
  // steps, "10" sets the first, clears the second and keeps the third.
  std::vector<bool> completed;
  if (!SaveRecord::ParseFlagDigits(digits, completed, error)) return false;
  for (size_t i = 0; i < completed.size(); ++i) steps[i].completed = completed[i];
  CalcPercent();
  return true;
}

void from_json(const nlohmann::json& json, Goal::GoalStep& step) {
  design::Read(json, "GoalStep", "value", step.value);
  design::Read(json, "GoalStep", "reward", step.reward);
  design::Read(json, "GoalStep", "completed", step.completed);
  design::Read(json, "GoalStep", "trophy", step.trophy);
}

void from_json(const nlohmann::json& json, Goal& goal) {
  design::Read(json, "Goal", "type", goal.type);
  design::Read(json, "Goal", "steps", goal.steps);
}
