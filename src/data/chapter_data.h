#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/game_mode_data.h"
#include "data/price.h"

// A chapter of the campaign with its game modes.
class ChapterData {
 public:
  ChapterData() = default;
  ChapterData(const ChapterData&) = delete;
  ChapterData& operator=(const ChapterData&) = delete;

  std::string id;
  std::string displayName;
  std::string picName;
  // Shown on the chapter tile; authored, not recomputed.
  int percentComplete = 0;
  bool unlockable = false;
  bool isUnlocked = false;
  int levelToUnlock = 0;
  Price costToUnlock;
  int percentPreviousToUnlock = 0;
  std::vector<std::unique_ptr<GameModeData>> gameModes;

  // Registers every mode under its GameMode and loads it, in authored order.
  void Init();
  // Recomputes every mode's completion.
  void Refresh();

  int ModeCount() const { return static_cast<int>(gameModes.size()); }
  GameModeData* GetGameMode(GameMode mode) const;
  bool IsLevelReqMet(int playerLevel) const;
  bool IsPreviousCompletionReqMet(int previousCompletion) const;
  // -1 for a mode of another chapter, 0 for the first, else the completion of the one before.
  int GetPreviousModeCompletion(const GameModeData* mode) const;
  // Asks every mode (each logs its check), not only until the first that can.
  bool CanUnlockAnyModes(int level) const;
  int GetGoldTrophyCount() const;
  GameModeData* GetLastUnlockedMode() const;

 private:
  std::map<GameMode, GameModeData*> gameModesByType;
};

// The chapter list and the chapter the menu opens with (stored under "SavedChapterIndex").
class ChapterDataManager {
 public:
  static constexpr const char* prefsKey = "SavedChapterIndex";
  static constexpr int baseChapterCount = 1;

  ChapterDataManager() = default;
  ChapterDataManager(const ChapterDataManager&) = delete;
  ChapterDataManager& operator=(const ChapterDataManager&) = delete;

  std::vector<std::unique_ptr<ChapterData>> chapters;

  void Init();
  int Count() const { return static_cast<int>(chapters.size()); }
  // The chapter at `index`; nullptr outside the list.
  ChapterData* operator[](int index) const;

  // A default chapter is chosen and exists.
  bool HasDefaultChapter() const { return Default() != nullptr; }
  int DefaultChapterIndex() const { return defaultChapterIndex; }
  // nullptr when there is no default chapter.
  ChapterData* Default() const;
  void SetDefault(const ChapterData* chapter);
  int FindChapterIndex(const ChapterData* chapter) const;
  int GetGoldTrophyCount() const;

 private:
  int defaultChapterIndex = -1;
};

void from_json(const nlohmann::json& json, ChapterData& chapter);
void from_json(const nlohmann::json& json, ChapterDataManager& manager);
