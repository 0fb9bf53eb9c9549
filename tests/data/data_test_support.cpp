/*
 * Produces the design JSON the data tests run on, either generated or read from the authored
 * template. Stat makes one stat's tables, CarJson combines several of them into a car, and
 * RootFields wraps cars and modes in the layout of a data root. AuthoredFields instead reads the
 * real template from disk.
 */
#include "data_test_support.h"

#include <fstream>

namespace data_test {

nlohmann::json Stat(int levels, int base, int step, int delay, int cost, int power) {
  nlohmann::json stat = {{"levelValues", nlohmann::json::array()},
                         {"levelCosts", nlohmann::json::array()},
                         {"levelUpgradeTimes", nlohmann::json::array()},
                         {"levelPower", nlohmann::json::array()}};
  // Fills four parallel tables, so index i describes the same level in each. A negative step gives
  // falling values: Stat(5, 400, -20) runs from 400 to 320. Zero levels leave four empty arrays.
  for (int i = 0; i < levels; ++i) {
    stat["levelValues"].push_back(base + step * i);
    stat["levelCosts"].push_back(i == 0 ? 0 : cost * i);
    stat["levelUpgradeTimes"].push_back(i == 0 ? 0 : delay * i);
    stat["levelPower"].push_back(power * i);
  }
  return stat;
}

nlohmann::json CarJson(const std::string& model, const std::string& saveKey) {
  // In these nested braces a list made up of pairs that start with a string becomes an object, and
  // any other list an array. The three colour strings therefore form an array.
  return {{"model", model},
          {"displayName", model},
          {"templatePath", "Prefabs/Cars/" + model},
          {"saveKey", saveKey},
          {"basePower", 100},
          {"repairMinutes", 10},
          {"repairSkipVIPs", 10},
          {"hitPoints", Stat(5, 10, 1)},
          {"currentHitPointsForPlayer", 10},
          {"dtData",
           {{"maxSpeed", Stat(5, 2000, 100)},
            {"accelTime", Stat(5, 400, -20)},
            {"revPower", Stat(1, 800, 0)},
            {"brakePower", Stat(1, 3000, 0)},
            {"steeringAngle", Stat(1, 4500, 0)}}},
          {"nitroData",
           {{"maxSpeed", Stat(5, 5000, 500)}, {"tanks", Stat(5, 1, 1)}, {"timePerTank", Stat(1, 250, 0)}}},
          {"colors", {"#ff0000", "#00ff00", "#0000ff"}},
          {"menuColors", {"#ff8080", "#80ff80", "#8080ff"}}};
}

nlohmann::json RootFields(const nlohmann::json& cars, const nlohmann::json& modes,
                          const nlohmann::json& carModelsByLevel) {
  nlohmann::json chapter = {{"id", "1"}, {"displayName", "One"}, {"gameModes", modes}};
  // json::array is spelled out for the single chapter, because one value in plain braces may be
  // taken as that value itself.
  return {{"carDataManager", {{"carModelsByLevel", carModelsByLevel}, {"datas", cars}}},
          {"chapterDataManager", {{"chapters", nlohmann::json::array({chapter})}}},
          {"achievementManager", {{"achievements", nlohmann::json::array()}}}};
}

nlohmann::json AuthoredFields() {
  std::ifstream in(std::string(VELMO_ASSET_DIR) + "/Prefabs/DataManager.json");
  // The parser throws on an unreadable or empty stream, so a missing template stops the test here.
  nlohmann::json templ = nlohmann::json::parse(in);
  // Each call reads the file again and returns its own copy, which a caller may change freely.
  return templ["components"][0]["fields"];
}

}  // namespace data_test
