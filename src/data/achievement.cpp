/*
 * Moves an achievement's flags forward and converts them to and from save digits; the texts and
 * the reward come from the design JSON and aren't part of the digits.
 */
#include "data/achievement.h"

#include "data/design_json.h"
#include "data/save_record.h"

bool Achievement::TryCompleting() {
  if (completed) return false;
  completed = true;
  return true;
}

std::string& Achievement::AppendTo(std::string& builder) const {
  builder += SaveRecord::FlagDigit(completed);
  builder += SaveRecord::FlagDigit(rewardClaimed);
  builder += SaveRecord::FlagDigit(reportedToServices);
  return builder;
}

bool Achievement::Load(int, std::string_view digits, std::string& error) {
  if (digits.size() < 3) {
    error = engine::Str("\"", digits, "\" has fewer than three digits");
    return false;
  }
  // The digits go into a temporary first, so a bad one leaves all three flags as they were.
  // Anything after the third digit is ignored.
  std::vector<bool> flags;
  if (!SaveRecord::ParseFlagDigits(digits.substr(0, 3), flags, error)) return false;
  completed = flags[0];
  rewardClaimed = flags[1];
  reportedToServices = flags[2];
  return true;
}

void from_json(const nlohmann::json& json, Achievement& achievement) {
  design::Read(json, "Achievement", "id", achievement.id);
  design::Read(json, "Achievement", "title", achievement.title);
  design::Read(json, "Achievement", "description", achievement.description);
  design::Read(json, "Achievement", "reward", achievement.reward);
}
