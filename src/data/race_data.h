#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/car_params.h"
#include "data/race_types.h"
#include "data/reward.h"
#include "platform/base/random.h"

class CarDataManager;
class MapData;

// One racer of a race: name and car set-up.
struct RacePlayerData {
  std::string name;
  CarParams carParams;

  RacePlayerData() = default;
  RacePlayerData(std::string name_, CarParams params) : name(std::move(name_)), carParams(std::move(params)) {}

  const std::string& TemplateName() const { return carParams.templateName; }
};

// One finishing place.
struct RaceResult {
  int racerID = -1;
  float time = 0;
  int otherGoalCount = 0;
  bool cancelled = false;
  bool destroyed = false;

  bool IsSet() const { return racerID != -1; }
};

// The description of one race, handed from the menu to the race scene and back. Lives only in
// memory.
class RaceData {
 public:
  static std::unique_ptr<RaceData> current;

  MapData* map = nullptr;
  // Indexed by racer id, 0 being the player.
  std::vector<RacePlayerData> racers;
  // Indexed by place, 0 being first; as long as `racers`.
  std::vector<RaceResult> racerResults;
  RaceType raceType = RaceType::Classic;
  bool isFinished = false;
  bool isRewardCollected = false;
  bool playerReceivedAnyDamage = false;

  // The menu's race start: the player and the map's opponents from the catalogue.
  RaceData(MapData* map, RacePlayerData player);
  RaceData(MapData* map, RacePlayerData player, const CarDataManager& cars, engine::Random& random);
  // The debug race on the debug map.
  explicit RaceData(int racerCount);
  RaceData(int racerCount, const CarDataManager& cars);

  static bool IsCurrentFinished();
  static bool IsDebug();
  static void SetDebugRace(int racerCount);

  int RacerCount() const { return static_cast<int>(racers.size()); }
  int GoldAcquiredByPlayer() const { return goldAcquiredByPlayer; }
  void SetGoldAcquiredByPlayer(int gold) { goldAcquiredByPlayer = gold; }
  int ExpAcquiredByPlayer() const { return expAcquiredByPlayer; }
  void SetExpAcquiredByPlayer(int exp) { expAcquiredByPlayer = exp; }

  RaceType GetRaceType() const;
  static int GetRacerCountFromType(RaceType type);
  void InitResults(int racerCount);
  void RandomRacers(const CarDataManager& cars, engine::Random& random);
  // 1..6 racers.
  void SetRacerCount(int count);
  void SetDebugRacers(int count, const CarDataManager& cars);
  CarParams GetParamsForRacer(int id) const;

  void SetResult(int id, int position, float time);
  void SetResult(int id, int position, int goalCount);
  void SetDestroyed(int id, int position, float time);
  void SetCancelled(int id, int position);
  void SetRemainingPlayerHitPoints(int hp);
  void SetPlayerReceivedDamage(bool damaged) { playerReceivedAnyDamage = damaged; }
  void SetFinished() { isFinished = true; }
  std::string GetTrackSceneName() const;

  // The player's place; the last place when the player holds none.
  int GetPlayerResultIndex() const;
  // The place counted from 1, or the checkpoints passed in a checkpoint race.
  int GetAchievedValue() const;
  // What the race pays; once claimed, what the claim paid (the goal steps are completed by then).
  Reward GetTotalReward() const;
  // Marks the goal steps reached and returns what the race pays: the only reward to pay out. A
  // second claim marks nothing and returns an empty reward.
  Reward MarkRewardAsCollected();
  bool ArePositionsCountedUpwards() const;

 private:
  RaceResult* ResultAt(int position, const char* what);

  int goldAcquiredByPlayer = 0;
  int expAcquiredByPlayer = 0;
  Reward claimedReward;
};
