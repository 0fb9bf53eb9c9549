#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <utility>
#include <vector>

#include "core/extensions/event_extensions.h"
#include "data/achievement.h"
#include "data/reward.h"
#include "platform/events/event.h"

class CarDataManager;
class ChapterDataManager;

// The achievement book: five families of milestones complete its entries, whose rewards wait
// until the player claims them. Stored under "Achievs", with the counters of two families under
// "NoDamageRaces" and "GoldCollected".
class AchievementManager {
 public:
  static constexpr const char* prefsKey = "Achievs";
  static constexpr const char* noDamageRacesPrefsKey = "NoDamageRaces";
  static constexpr const char* goldCollectedPrefsKey = "GoldCollected";
  static constexpr int version = 1;
  static constexpr char mainSeparator = '.';
  static constexpr char secondarySeparator = ';';

  static engine::Event<AchievementID> AchievementCompleted;
  static EventExtensions::EventDelegate AchievementsClaimed;

  AchievementManager() = default;
  AchievementManager(const AchievementManager&) = delete;
  AchievementManager& operator=(const AchievementManager&) = delete;

  // In display and record order.
  std::vector<std::unique_ptr<Achievement>> achievements;
  int noDamageRacesCount = 0;
  int collectedGold = 0;

  // The catalogue and the campaign whose counts complete the car and trophy families.
  void Init(const CarDataManager* cars, const ChapterDataManager* chapters);
  int Count() const { return static_cast<int>(achievements.size()); }
  Achievement* Get(AchievementID id) const;

  void CheckForCars();
  void CheckForUpgrades();
  void CheckForTrophies();
  void IncrementNoDamageRaces();
  void AddGoldCollected(int gold);
  void CompleteAchievement(AchievementID id);

  Reward GetTotalUnclaimedReward() const;
  bool HasAnyUnclaimed() const;
  // Marks the completed, unclaimed achievements claimed and returns the sum of their rewards,
  // which the caller pays: one completed while that is paid waits for the next claim.
  Reward MarkRewardsClaimed();

  void Save() const;
  std::string GetSaveString() const;
  void Load();
  // False when part of the record was malformed (the readable entries have loaded).
  bool LoadFromString(const std::string& record);

 private:
  // Completes a family's achievements from the lowest threshold up to the counter.
  void CheckMilestones(std::span<const std::pair<int, AchievementID>> milestones, int counter);

  const CarDataManager* cars = nullptr;
  const ChapterDataManager* chapters = nullptr;
  std::map<AchievementID, Achievement*> achievMap;
  // Record order: the achievements as first registered, duplicates left out.
  std::vector<Achievement*> recordOrder;
};

void from_json(const nlohmann::json& json, AchievementManager& manager);
