/*
 * Defines an achievement's identity, its authored texts and reward, and the three progress flags
 * that change during play. from_json fills the authored part, TryCompleting and MarkRewardClaimed
 * move flags forward, and AppendTo and Load carry just the flags to and from a save. Nothing here
 * writes to the store, so the caller has to save after a change.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

#include "core/extensions/save_text.h"
#include "data/enum_names.h"
#include "data/reward.h"

// These numbers are written to the save record as the entries' keys, so renumbering one would hand
// its stored flags to another achievement.
enum class AchievementID {
  Empty = 0,
  RacesWithoutDamage1 = 1,
  RacesWithoutDamage2 = 2,
  RacesWithoutDamage3 = 3,
  RacesWithoutDamage4 = 4,
  RacesWithoutDamage5 = 5,
  GoldTrophies1 = 6,
  GoldTrophies2 = 7,
  GoldTrophies3 = 8,
  OwnedCars1 = 9,
  OwnedCars2 = 10,
  FullyUpgraded1 = 11,
  FullyUpgraded2 = 12,
  FullyUpgraded3 = 13,
  EarnedGold1 = 14,
  EarnedGold2 = 15
};

inline constexpr EnumEntry<AchievementID> kAchievementIDNames[] = {
    {AchievementID::Empty, "Empty"},
    {AchievementID::RacesWithoutDamage1, "RacesWithoutDamage1"},
    {AchievementID::RacesWithoutDamage2, "RacesWithoutDamage2"},
    {AchievementID::RacesWithoutDamage3, "RacesWithoutDamage3"},
    {AchievementID::RacesWithoutDamage4, "RacesWithoutDamage4"},
    {AchievementID::RacesWithoutDamage5, "RacesWithoutDamage5"},
    {AchievementID::GoldTrophies1, "GoldTrophies1"},
    {AchievementID::GoldTrophies2, "GoldTrophies2"},
    {AchievementID::GoldTrophies3, "GoldTrophies3"},
    {AchievementID::OwnedCars1, "OwnedCars1"},
    {AchievementID::OwnedCars2, "OwnedCars2"},
    {AchievementID::FullyUpgraded1, "FullyUpgraded1"},
    {AchievementID::FullyUpgraded2, "FullyUpgraded2"},
    {AchievementID::FullyUpgraded3, "FullyUpgraded3"},
    {AchievementID::EarnedGold1, "EarnedGold1"},
    {AchievementID::EarnedGold2, "EarnedGold2"}};
// The argument's value is ignored; its type alone picks this table among the overloads.
inline std::span<const EnumEntry<AchievementID>> EnumEntries(AchievementID) {
  return kAchievementIDNames;
}

// One entry of the achievement book; saves as three digits: completed, claimed, reported.
class Achievement : public IAppendable {
 public:
  AchievementID id = AchievementID::Empty;
  bool completed = false;
  bool rewardClaimed = false;
  bool reportedToServices = false;
  std::string title;
  std::string description;
  Reward reward;

  // Completes it; false when it already was.
  bool TryCompleting();
  const Reward& GetReward() const { return reward; }
  // Tests neither completed nor an earlier claim; the caller has to check both, or a reward could
  // be paid twice.
  void MarkRewardClaimed() { rewardClaimed = true; }
  std::string& AppendTo(std::string& builder) const override;
  // Takes the first three digits; fewer is malformed and changes nothing.
  bool Load(int version, std::string_view digits, std::string& error);
};

void from_json(const nlohmann::json& json, Achievement& achievement);
