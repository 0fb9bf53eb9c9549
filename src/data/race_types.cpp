#include "data/race_types.h"

std::string GetTrackSceneName(TrackType track) {
  switch (track) {
    case TrackType::Track1: return "city_velmo";
    case TrackType::Track3: return "Velmo_map_3";
    case TrackType::Track2: return "city_velmo_map2";
    case TrackType::TrackTest: break;
  }
  return "TrackTest";
}
