/*
 * Holds the command-line switches and turns a textual map id into a race. The id is split at its
 * slashes, checked for form, then matched against the chapters, modes and maps of the campaign.
 * PrepareMapRace builds on that lookup and replaces RaceData::current on success. The switches are
 * static, so the global-state reset clears them through Clear.
 */
#include "racing/race/race_switches.h"

#include <memory>
#include <vector>

#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/race_data.h"
#include "data/race_types.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"

bool RaceSwitches::autopilot = false;
bool RaceSwitches::hunt = false;
std::string RaceSwitches::mapId;
bool RaceSwitches::quitWithoutMenu = false;

namespace {
const engine::GlobalState::SignUp reset([] {
  RaceSwitches::Clear();
});
}  // namespace

namespace {

// Keeps empty parts, so the form check can see them: "a//b" gives "a", "", "b", and an empty id
// gives one empty part.
std::vector<std::string> SplitId(const std::string& id) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t slash = id.find('/', from);
    parts.push_back(id.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return parts;
}

}  // namespace

bool RaceSwitches::IsMapIdWellFormed(const std::string& id) {
  const auto parts = SplitId(id);
  if (parts.size() < 2 || parts.size() > 3) return false;
  for (const auto& part : parts) {
    if (part.empty()) return false;
  }
  return true;
}

MapData* RaceSwitches::FindMap(const std::string& id) {
  if (!IsMapIdWellFormed(id)) return nullptr;
  const auto parts = SplitId(id);
  // An empty chapter id stands for no chapter filter, as in the two-part form.
  const std::string chapterId = parts.size() == 3 ? parts[0] : std::string();
  // Counting from the end serves both forms: "beginner/m1" has its mode at index 0,
  // "x/beginner/m1" at index 1.
  const std::string& modeId = parts[parts.size() - 2];
  const std::string& mapName = parts.back();
  for (const auto& chapter : DataManager::Instance().chapterDataManager.chapters) {
    if (!chapter || (!chapterId.empty() && chapter->id != chapterId)) continue;
    for (const auto& mode : chapter->gameModes) {
      if (!mode || mode->modeId != modeId) continue;
      // A matching mode without the map does not end the search; later chapters may have the same
      // mode id. The first hit in catalogue order wins.
      if (MapData* map = mode->GetMap(mapName)) return map;
    }
  }
  return nullptr;
}

// On failure only `error` is written; `scene` and the current race description stay as they were.
bool RaceSwitches::PrepareMapRace(const std::string& id, std::string& scene, std::string& error) {
  MapData* map = FindMap(id);
  if (!map) {
    error = "no campaign map \"" + id + "\" (give it as mode/map or chapter/mode/map, e.g. beginner/m1)";
    return false;
  }
  CarData* car = DataManager::Instance().carDataManager.LastChosen();
  if (!car) {
    error = "the car catalogue is empty; no car to race map \"" + id + "\" with";
    return false;
  }
  RaceData::current = std::make_unique<RaceData>(map, RacePlayerData("Player", car->GetCurrentParams()));
  // The scene name comes from the new description, so this must follow the assignment above.
  scene = RaceData::current->GetTrackSceneName();
  engine::Log::Info(engine::Str("[Game] Map ", id, ": ", EnumName(map->raceType), " on ", scene, ", ",
                                RaceData::current->RacerCount(), " racers, ", map->laps, " laps"));
  return true;
}

void RaceSwitches::Clear() {
  autopilot = false;
  hunt = false;
  mapId.clear();
  quitWithoutMenu = false;
}
