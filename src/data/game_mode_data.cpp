/*
 * Holds one mode's maps, restores their progress from a single stored text and writes it back. The
 * text is a version, an unlocked flag, then pairs of map id and map entry, joined by `separator`.
 * Init must run before a load, because entries find their maps through mapsByID and the store key
 * uses the parent's id. Entries whose map is not in the design data are kept aside and written
 * back on the next save.
 */
#include "data/game_mode_data.h"

#include <cmath>

#include "data/chapter_data.h"
#include "data/design_json.h"
#include "data/save_record.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

void GameModeData::Init(ChapterData* parent_) {
  parent = parent_;
  // Cleared so that a repeated Init leaves no pointers from an earlier list.
  mapsByID.clear();
  for (auto& map : maps) {
    // emplace keeps the first map with an id, so GetMap goes on finding that one when a later map
    // repeats it.
    if (!mapsByID.emplace(map->id, map.get()).second) {
      engine::Log::Warning("[GameMode] Map id used twice in " + modeId + ": " + map->id);
    }
    map->Init(this);
  }
  // Comes last, since loading needs the maps indexed and initialised.
  Load();
}

void GameModeData::Load() {
  const std::string key = GetPrefsKey();
  const std::string record = engine::Store::Get().GetString(key);
  if (record.empty()) {
    engine::Log::Info("[GameMode/Load] No data");
    return;
  }
  LoadFromString(record);
}

bool GameModeData::LoadFromString(const std::string& text) {
  const std::string key = GetPrefsKey();
  const auto fields = SaveRecord::Split(text, separator);
  std::string error;
  int version = 0;
  bool unlocked = false;
  // The order guards the access: the field count is checked before fields[1] is read. On failure
  // the mode and its maps are still untouched.
  if (!SaveRecord::ParseInt(fields[0], version, error) || fields.size() < 2 ||
      !SaveRecord::ParseFlag(fields[1], unlocked, error)) {
    // A record holding just a version fails on its field count, where no parser has supplied a
    // reason.
    if (error.empty()) error = "the record has no unlocked flag";
    engine::Log::Warning("[GameMode/Load] Load error in " + key + ": " + error);
    SaveRecord::KeepBadCopy(key, text);
    return false;
  }
  isUnlocked = unlocked;
  // Emptied first, or loading twice would write the same unknown entries back twice.
  unknownMapEntries.clear();
  bool clean = true;
  // Fields 2 and 3 are the first map's id and entry, 4 and 5 the second's. An odd field at the end
  // is an id without an entry and stops the loop.
  for (size_t i = 2; i < fields.size(); i += 2) {
    const std::string id(fields[i]);
    if (i + 1 >= fields.size()) {
      engine::Log::Warning("[GameMode/Load] Load error in " + key + ": map " + id + " has no entry");
      clean = false;
      break;
    }
    MapData* map = GetMap(id);
    if (!map) {
      engine::Log::Warning("[GameMode/Load] No map for id:" + id);
      // An unknown id does not count as damage, so `clean` stays true and no bad copy is kept for
      // it.
      unknownMapEntries.emplace_back(id, std::string(fields[i + 1]));
      continue;
    }
    if (!map->Load(fields[i + 1], version, error)) {
      // One bad entry costs only its own map.
      engine::Log::Warning("[GameMode/Load] Load error in " + key + ", map " + id + " skipped: " + error);
      clean = false;
    }
  }
  CalcPercent();
  // The original text is set aside because the next Save writes over the same key.
  if (!clean) SaveRecord::KeepBadCopy(key, text);
  return clean;
}

void GameModeData::Save() {
  const std::string key = GetPrefsKey();
  const std::string record = GetSaveString();
  SaveRecord::Write(key, record);
  engine::Log::Info("[GameMode/Save] " + key + " - " + record);
}

// Also refreshes percentComplete, which is why it is not const. The version written here is what
// Load later hands to the maps with their entries.
std::string GameModeData::GetSaveString() {
  CalcPercent();
  std::string record = std::to_string(saveVersion);
  record += separator;
  record += SaveRecord::FlagDigit(isUnlocked);
  for (const auto& map : maps) {
    record += separator;
    record += map->id;
    record += separator;
    map->AppendSaveTo(record);
  }
  for (const auto& [id, entry] : unknownMapEntries) {
    record += separator;
    record += id;
    record += separator;
    record += entry;
  }
  return record;
}

// A parent id of "1" and a mode id of "3" give "ch1g3". Changing either id makes the mode look
// under another key, so progress saved under the old one is no longer found.
std::string GameModeData::GetPrefsKey() const {
  return "ch" + (parent ? parent->id : std::string()) + "g" + modeId;
}

void GameModeData::Unlock() {
  isUnlocked = true;
  // Held in memory; the saved text carries isUnlocked but not this flag.
  isNew = true;
  Save();
}

bool GameModeData::CanUnlock(int level) const {
  const int previous = parent ? parent->GetPreviousModeCompletion(this) : 0;
  engine::Log::Info(engine::Str("Checking unlock (", modeName, "): ", previous));
  if (isUnlocked) return false;
  // A negative completion from the parent skips this requirement. With 50 required, 40 refuses
  // whatever the level, while 60 goes on to the level check.
  if (previous >= 0 && previous < previousCompletionToUnlock) return false;
  // A negative levelToUnlock switches the level requirement off.
  return level >= levelToUnlock || levelToUnlock < 0;
}

void GameModeData::CalcPercent() {
  // Returns before the division below, which would otherwise be by zero.
  if (maps.empty()) {
    percentComplete = 0;
    return;
  }
  int sum = 0;
  for (const auto& map : maps) sum += map->CompletionPercent();
  const float mean = static_cast<float>(sum) / static_cast<float>(maps.size());
  // Halves go to the even number under the default rounding mode: maps at 0 and 25 average 12.5,
  // which becomes 12.
  percentComplete = static_cast<int>(std::nearbyint(mean));
}

MapData* GameModeData::GetMap(const std::string& id) const {
  const auto it = mapsByID.find(id);
  return it == mapsByID.end() ? nullptr : it->second;
}

int GameModeData::GetMapIndex(const MapData* map) const {
  for (size_t i = 0; i < maps.size(); ++i) {
    if (maps[i].get() == map) return static_cast<int>(i);
  }
  engine::Log::Warning("[GameModeData] Map not found");
  return -1;
}

// Keeps two cases apart: -1 means the map is not in this mode, 0 that it is the first and has no
// predecessor.
int GameModeData::GetPrevMapTrophyValue(const MapData* map) const {
  const int index = GetMapIndex(map);
  if (index < 0) return -1;
  if (index == 0) return 0;
  return maps[static_cast<size_t>(index - 1)]->GetAcquiredTrophyValue();
}

int GameModeData::GetGoldTrophyCount() const {
  int count = 0;
  for (const auto& map : maps) count += map->IsGoldTrophyAcquired() ? 1 : 0;
  return count;
}

// Searches from the end, so "last" means the furthest in list order, not the most recently
// unlocked.
MapData* GameModeData::GetLastUnlockedMap() const {
  for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
    if ((*it)->isUnlocked) return it->get();
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, GameModeData& mode) {
  constexpr const char* r = "GameModeData";
  design::Read(json, r, "mode", mode.mode);
  design::Read(json, r, "modeId", mode.modeId);
  design::Read(json, r, "modeName", mode.modeName);
  design::Read(json, r, "unlockable", mode.unlockable);
  design::Read(json, r, "isUnlocked", mode.isUnlocked);
  design::Read(json, r, "levelToUnlock", mode.levelToUnlock);
  design::Read(json, r, "previousCompletionToUnlock", mode.previousCompletionToUnlock);
  design::Read(json, r, "costToUnlock", mode.costToUnlock);
  // Replaces the owned maps when the key holds an array, which leaves pointers in mapsByID from an
  // earlier Init invalid until Init runs again.
  design::ReadRecords(json, r, "maps", mode.maps);
  design::Read(json, r, "completedRewardMultiplier", mode.completedRewardMultiplier);
}
