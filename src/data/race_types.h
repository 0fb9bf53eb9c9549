#pragma once
#include <span>
#include <string>

#include "data/enum_names.h"

enum class RaceType { Classic = 0, Duel = 1, Checkpoints = 2, Destruction = 3, Elimination = 4 };

inline constexpr EnumEntry<RaceType> kRaceTypeNames[] = {
    {RaceType::Classic, "Classic"},         {RaceType::Duel, "Duel"},
    {RaceType::Checkpoints, "Checkpoints"}, {RaceType::Destruction, "Destruction"},
    {RaceType::Elimination, "Elimination"}};
inline std::span<const EnumEntry<RaceType>> EnumEntries(RaceType) { return kRaceTypeNames; }

// Which track scene a map is raced on; 2 and 4 name no track.
enum class TrackType { Track1 = 0, Track3 = 1, Track2 = 3, TrackTest = 5 };

inline constexpr EnumEntry<TrackType> kTrackTypeNames[] = {{TrackType::Track1, "Track1"},
                                                           {TrackType::Track3, "Track3"},
                                                           {TrackType::Track2, "Track2"},
                                                           {TrackType::TrackTest, "TrackTest"}};
inline std::span<const EnumEntry<TrackType>> EnumEntries(TrackType) { return kTrackTypeNames; }

// "city_velmo", "Velmo_map_3", "city_velmo_map2"; "TrackTest" for any other value.
std::string GetTrackSceneName(TrackType track);
