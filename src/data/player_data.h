#pragma once
#include <string>

#include "core/extensions/event_extensions.h"
#include "data/price.h"
#include "data/reward.h"

// The player's profile: gold, VIP, level (from 0) and the experience toward the next level,
// stored under "Player" after every change.
class PlayerData {
 public:
  static constexpr const char* prefsKey = "Player";
  static constexpr int version = 1;

  static EventExtensions::EventDelegate ChangedEvent;
  static EventExtensions::EventDelegate InsufficientGoldEvent;
  static EventExtensions::EventDelegate InsufficientVipEvent;

  static int Gold() { return gold; }
  static int Vip() { return vip; }
  static int Xp() { return xp; }
  static int Level() { return level; }
  // Fill of the experience bar.
  static float LevelProgress();
  // Experience needed from the current level to the next.
  static int NextLevelXP();

  static void AddReward(const Reward& reward);
  static void AddGold(int goldToAdd);
  static void AddVip(int vipToAdd);
  static void AddExp(int xpToAdd);
  // Turns collected experience into levels, one VIP per level; neither saves nor raises.
  static void AwardLevels();

  // Raises the insufficient events (gold first) when a part is short; changes nothing.
  static bool CanSpendResources(const Price& priceToSpend);
  static bool CanSpendResources(int goldToSpend, int vipToSpend);
  static bool TrySpendingResources(const Price& priceToSpend);
  static bool TrySpendingResources(int goldToSpend, int vipToSpend);

  static void Load();
  static void Load(const std::string& loadedString);
  // The profile of a new player: 0 gold, 10 VIP, level 0, no experience. Not saved.
  static void Reset();
  static void Save();
  static std::string GetSaveString();
  static void DebugClear();

 private:
  static bool CheckFunds(int goldToSpend, int vipToSpend);

  static int gold;
  static int vip;
  static int xp;
  static int level;
};
