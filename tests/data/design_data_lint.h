#pragma once
#include <string>
#include <vector>

class DataManager;
class MapData;

namespace data_test {

// Every rule the design data must keep, checked on a data root made from its template (not
// initialised). Each problem names the offending entry.
std::vector<std::string> LintDesignData(const DataManager& root);
// The debug map: the map rules, on any track.
std::vector<std::string> LintDebugMap(const MapData& map, const DataManager& root);

}  // namespace data_test
