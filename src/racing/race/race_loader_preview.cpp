/*
 * Picks a campaign map by three indices, builds a race description around it and hands over to the
 * race loader. Start does all the work once; the lookup reports a bad index as null, and Start
 * then falls back to the debug map. The result is left in RaceData::current.
 */
#include "racing/race/race_loader_preview.h"

#include <memory>

#include "data/car_data.h"
#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/race_data.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "racing/hud/race_loader.h"

namespace {

// Mode and map are range-checked here before they index their vectors; the chapter lookup is
// tested for null instead.
MapData* FindMap(const ChapterDataManager& chapters, int chapter, int mode, int map) {
  const ChapterData* chapterData = chapters[chapter];
  if (!chapterData || mode < 0 || mode >= chapterData->ModeCount()) return nullptr;
  const GameModeData& modeData = *chapterData->gameModes[static_cast<size_t>(mode)];
  if (map < 0 || map >= modeData.MapCount()) return nullptr;
  return modeData.maps[static_cast<size_t>(map)].get();
}

}  // namespace

void RaceLoaderPreview::Start() {
  DataManager& data = DataManager::Instance();
  MapData* shown = FindMap(data.chapterDataManager, chapter, mode, map);
  if (!shown) {
    engine::Log::Warning(engine::Str("[RaceLoaderPreview] No map ", chapter, "/", mode, "/", map,
                                     "; showing the debug map"));
    shown = &DebugMapData::Instance();
  }
  // An empty car slot 0 still gives a player, with default CarParams.
  CarData* car = data.carDataManager[0];
  RacePlayerData player("Player", car ? car->GetCurrentParams() : CarParams{});
  // The description has to be in place before the loader is asked for the current race.
  RaceData::current = std::make_unique<RaceData>(shown, std::move(player));
  RaceLoader::LoadCurrentRace();
}

void RaceLoaderPreview::DeclareType() {
  engine::Reflect<RaceLoaderPreview>("RaceLoaderPreview")
      .Base<engine::Behaviour>()
      .Field("chapter", &RaceLoaderPreview::chapter)
      .Field("mode", &RaceLoaderPreview::mode)
      .Field("map", &RaceLoaderPreview::map);
}
