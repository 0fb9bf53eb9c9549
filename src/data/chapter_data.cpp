/*
 * Manages the chapters with their game modes, the checks for unlocking them and the remembered
 * default chapter. The chapter list must be read from JSON before the manager's Init, which
 * restores the default index and starts each chapter, which in turn starts its modes. The vectors
 * own chapters and modes; the lookup map and the returned pointers only refer to them. The order
 * of the modes matters, since a mode's predecessor is the one before it in the list.
 */
#include "data/chapter_data.h"

#include <algorithm>

#include "data/design_json.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

void ChapterData::Init() {
  // Clearing first lets Init run again without reporting every mode as a duplicate.
  gameModesByType.clear();
  for (auto& mode : gameModes) {
    // emplace keeps the first entry, so GetGameMode finds the earlier of two modes with the same
    // key, though both are initialised.
    if (!gameModesByType.emplace(mode->mode, mode.get()).second) {
      engine::Log::Warning("[Chapter] Game mode used twice in " + id + ": " + EnumName(mode->mode));
    }
    mode->Init(this);
  }
}

void ChapterData::Refresh() {
  for (auto& mode : gameModes) mode->CalcPercent();
}

GameModeData* ChapterData::GetGameMode(GameMode mode) const {
  const auto it = gameModesByType.find(mode);
  return it == gameModesByType.end() ? nullptr : it->second;
}

bool ChapterData::IsLevelReqMet(int playerLevel) const {
  // A requirement of 0 or less asks for nothing; with 5, level 4 fails and level 5 passes.
  return playerLevel >= levelToUnlock || levelToUnlock <= 0;
}

bool ChapterData::IsPreviousCompletionReqMet(int previousCompletion) const {
  // A completion of -1, as GetPreviousModeCompletion gives for a foreign mode, passes only when no
  // percentage is required.
  return previousCompletion >= percentPreviousToUnlock || percentPreviousToUnlock <= 0;
}

int ChapterData::GetPreviousModeCompletion(const GameModeData* mode) const {
  for (size_t i = 0; i < gameModes.size(); ++i) {
    if (gameModes[i].get() != mode) continue;
    return i == 0 ? 0 : gameModes[i - 1]->percentComplete;
  }
  return -1;
}

bool ChapterData::CanUnlockAnyModes(int level) const {
  bool any = false;
  // CanUnlock stands left of || because the other order would skip the call once any is true.
  for (const auto& mode : gameModes) any = mode->CanUnlock(level) || any;
  return any;
}

int ChapterData::GetGoldTrophyCount() const {
  int count = 0;
  for (const auto& mode : gameModes) count += mode->GetGoldTrophyCount();
  return count;
}

GameModeData* ChapterData::GetLastUnlockedMode() const {
  // Searches from the back, so this is the unlocked mode furthest along the list, not the one
  // unlocked most recently.
  for (auto it = gameModes.rbegin(); it != gameModes.rend(); ++it) {
    if ((*it)->isUnlocked) return it->get();
  }
  return nullptr;
}

void ChapterDataManager::Init() {
  const int stored = engine::Store::Get().GetInt(prefsKey, 0);
  // With one base chapter the range is -1 to 0: a stored 3 becomes 0 and a stored -5 becomes -1.
  // -1 stands for no default, for which operator[] returns nullptr.
  defaultChapterIndex = std::clamp(stored, -1, baseChapterCount - 1);
  for (auto& chapter : chapters) chapter->Init();
}

ChapterData* ChapterDataManager::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return chapters[static_cast<size_t>(index)].get();
}

ChapterData* ChapterDataManager::Default() const { return (*this)[defaultChapterIndex]; }

void ChapterDataManager::SetDefault(const ChapterData* chapter) {
  // A chapter that is not in the list, or null, makes index 0 the default.
  defaultChapterIndex = FindChapterIndex(chapter);
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetInt(prefsKey, defaultChapterIndex);
  if (!store.Save()) engine::Log::Warning("[Chapters] The store could not be written");
}

int ChapterDataManager::FindChapterIndex(const ChapterData* chapter) const {
  for (int i = 0; i < Count(); ++i) {
    if (chapters[static_cast<size_t>(i)].get() == chapter) return i;
  }
  engine::Log::Warning("[Chapters] Couldnt find chapter: " +
                       (chapter ? chapter->displayName : std::string("null")));
  return 0;
}

int ChapterDataManager::GetGoldTrophyCount() const {
  int count = 0;
  for (const auto& chapter : chapters) count += chapter->GetGoldTrophyCount();
  return count;
}

void from_json(const nlohmann::json& json, ChapterData& chapter) {
  constexpr const char* r = "ChapterData";
  design::Read(json, r, "id", chapter.id);
  design::Read(json, r, "displayName", chapter.displayName);
  design::Read(json, r, "picName", chapter.picName);
  design::Read(json, r, "percentComplete", chapter.percentComplete);
  design::Read(json, r, "unlockable", chapter.unlockable);
  design::Read(json, r, "isUnlocked", chapter.isUnlocked);
  design::Read(json, r, "levelToUnlock", chapter.levelToUnlock);
  design::Read(json, r, "costToUnlock", chapter.costToUnlock);
  design::Read(json, r, "percentPreviousToUnlock", chapter.percentPreviousToUnlock);
  design::ReadRecords(json, r, "gameModes", chapter.gameModes);
}

void from_json(const nlohmann::json& json, ChapterDataManager& manager) {
  // The default index is not part of the JSON; Init takes it from the store.
  design::ReadRecords(json, "ChapterDataManager", "chapters", manager.chapters);
}
