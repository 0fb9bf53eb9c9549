#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/enum_names.h"
#include "data/map_data.h"
#include "data/price.h"

class ChapterData;

enum class GameMode {
  Classic = 0,
  Duel = 1,
  Destruction = 2,
  Checkpoints = 3,
  Elimination = 4,
  Beginner = 5,
  Standard = 6,
  Expert = 7,
  Master = 8
};

inline constexpr EnumEntry<GameMode> kGameModeNames[] = {
    {GameMode::Classic, "Classic"},         {GameMode::Duel, "Duel"},
    {GameMode::Destruction, "Destruction"}, {GameMode::Checkpoints, "Checkpoints"},
    {GameMode::Elimination, "Elimination"}, {GameMode::Beginner, "Beginner"},
    {GameMode::Standard, "Standard"},       {GameMode::Expert, "Expert"},
    {GameMode::Master, "Master"}};
inline std::span<const EnumEntry<GameMode>> EnumEntries(GameMode) { return kGameModeNames; }

// A game mode of a chapter with its maps. Its progress is stored under
// "ch" + chapter id + "g" + mode id as "1;unlocked;mapId;mapEntry;mapId;mapEntry...".
class GameModeData {
 public:
  static constexpr char separator = ';';
  static constexpr int saveVersion = 1;

  GameModeData() = default;
  GameModeData(const GameModeData&) = delete;
  GameModeData& operator=(const GameModeData&) = delete;

  GameMode mode = GameMode::Classic;
  std::string modeId;
  std::string modeName;
  int percentComplete = 0;
  bool unlockable = false;
  bool isUnlocked = false;
  int levelToUnlock = 0;
  int previousCompletionToUnlock = 0;
  Price costToUnlock;
  std::vector<std::unique_ptr<MapData>> maps;
  bool isNew = false;
  float completedRewardMultiplier = 1.0f;

  // Registers the maps, hands them the repeat multiplier, then loads the record.
  void Init(ChapterData* parent);
  ChapterData* Parent() const { return parent; }

  void Load();
  // False when some part of the record was malformed (the readable rest has loaded).
  bool LoadFromString(const std::string& text);
  void Save();
  std::string GetSaveString();
  std::string GetPrefsKey() const;

  void Unlock();
  bool CanUnlock(int level) const;
  void SetNotNew() { isNew = false; }
  void CalcPercent();

  int MapCount() const { return static_cast<int>(maps.size()); }
  const std::string& GetDisplayName() const { return modeName; }
  const std::string& GetID() const { return modeId; }
  MapData* GetMap(const std::string& id) const;
  int GetMapIndex(const MapData* map) const;
  int GetPrevMapTrophyValue(const MapData* map) const;
  int GetGoldTrophyCount() const;
  MapData* GetLastUnlockedMap() const;

 private:
  ChapterData* parent = nullptr;
  std::map<std::string, MapData*> mapsByID;
  // Entries of the stored record for maps the design data no longer has, written back as they
  // were so that their progress survives until the map returns.
  std::vector<std::pair<std::string, std::string>> unknownMapEntries;
};

void from_json(const nlohmann::json& json, GameModeData& mode);
