/*
 * Checks a data root's cars, campaign maps and achievements against consistency rules and collects
 * a line of text for each finding instead of stopping at the first. Both entry points build a
 * Linter on the root, run its checks and return the gathered list, which is empty when nothing was
 * found. The larger checks hand single fields to small helpers that append to the same list. Store
 * keys and car models seen so far are remembered for the whole run, which is how a clash between
 * two sections comes to light. The root is only read.
 */
#include "design_data_lint.h"

#include <cmath>
#include <set>

#include "data/achievement_manager.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/race_data.h"
#include "platform/base/log.h"

namespace data_test {
namespace {

using engine::Str;

// Keys the other parts of the game keep in the same store.
const char* const kFixedKeys[] = {
    "Player", "SavedLastCar", "SavedChapterIndex", "Achievs", "NoDamageRaces", "GoldCollected",
    "OptionsMusicVol", "OptionsSoundVol", "SteeringMethod", "CameraMode", "SpeedDisplayUnits",
    "OptionsGyroSens", "GameSession", "AdConfig", "AdM_Counters", "mediationSource",
    "adContentFiltering", "appVersionNoAds", "UserAge", "quortel", "Rater", "RaterSkips",
    "iOSAskedForNotifs"};

// One object serves one run. The duplicate sets are not cleared, so a second call of Cars() on the
// same object would report each model and key as repeated. The root is held by reference and must
// outlive the linter.
class Linter {
 public:
  explicit Linter(const DataManager& root) : root_(root) {}

  std::vector<std::string> problems;

  void Problem(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }

  void Id(const std::string& where, const std::string& id) {
    if (id.empty()) Problem(where, "empty id");
    // One such character anywhere is enough: "a:b" is reported, "a_b" passes. An empty id gives
    // only the finding above, since the search then returns npos.
    if (id.find_first_of(";.:|") != std::string::npos) Problem(where, "id \"" + id + "\" holds a record separator");
  }

  // Zero passes; only values below it are reported.
  void NonNegative(const std::string& where, const char* what, int value) {
    if (value < 0) Problem(where, Str(what, " is negative (", value, ")"));
  }

  // One finding covers both currencies, because the message prints the whole price.
  void PriceOk(const std::string& where, const char* what, const Price& price) {
    if (price.Gold() < 0 || price.Vip() < 0) Problem(where, Str(what, " ", price.ToString(), " is negative"));
  }

  void RewardOk(const std::string& where, const Reward& reward) {
    if (reward.Gold() < 0 || reward.Vip() < 0 || reward.Exp() < 0) Problem(where, "negative reward");
  }

  // Checks a store key and also claims it for the rest of the run, so it must be called once per
  // use of a key.
  void Key(const std::string& where, const std::string& key) {
    if (key.empty()) {
      Problem(where, "empty store key");
      // Leaving here keeps empty keys out of the set; otherwise the second empty key would also be
      // reported as used twice.
      return;
    }
    // The names of kept bad copies: key + ".bad", ".bad.2", ...
    if (key.find(".bad") != std::string::npos) Problem(where, "store key " + key + " holds .bad");
    // insert() reports false when the key is already there. The blame falls on the later user: a
    // car saved under "Player" is reported under the car's name, because the fixed keys were
    // entered first.
    if (!keys_.insert(key).second) Problem(where, "store key " + key + " used twice");
  }

  // The four tables of a stat have one entry per level and stay non-negative.
  void Stat(const std::string& where, const DataProperty& stat, bool divisor) {
    // The value table sets the expected length and the other three are measured against it.
    const size_t levels = stat.levelValues.size();
    if (levels == 0) Problem(where, "no levels");
    if (stat.levelCosts.size() != levels || stat.levelUpgradeTimes.size() != levels || stat.levelPower.size() != levels) {
      Problem(where, Str("tables of unequal length (values ", levels, ", costs ", stat.levelCosts.size(),
                         ", times ", stat.levelUpgradeTimes.size(), ", power ", stat.levelPower.size(), ")"));
    }
    // The start level counts from 0, so a table of 5 accepts 0 to 4. With an empty table no start
    // level fits, and the stat is reported here as well as for having no levels.
    if (stat.currLevel < 0 || stat.currLevel >= static_cast<int>(levels)) Problem(where, "start level outside the table");
    for (size_t i = 0; i < levels; ++i) {
      // With divisor set, zero is a finding too; without it, only negative values are.
      if (divisor ? stat.levelValues[i] <= 0 : stat.levelValues[i] < 0) {
        Problem(where, Str("value ", stat.levelValues[i], " at level ", i, divisor ? " is not positive" : " is negative"));
      }
    }
    // Each table is walked by its own length, as the lengths may differ when the check above has
    // failed.
    for (int v : stat.levelCosts) NonNegative(where, "cost", v);
    for (int v : stat.levelUpgradeTimes) NonNegative(where, "upgrade time", v);
    for (int v : stat.levelPower) NonNegative(where, "power", v);
  }

  void Car(const CarData& car) {
    // The save key is part of the label so that two entries with the same model can be told apart.
    const std::string where = "car " + EnumName(car.model) + " (" + car.saveKey + ")";
    if (!IsDefinedEnum(car.model)) Problem(where, "unknown model");
    if (!models_.insert(car.model).second) Problem(where, "model listed twice");
    Key(where, car.saveKey);
    if (car.templatePath.empty()) Problem(where, "no template path");
    if (car.displayName.empty()) Problem(where, "no display name");
    // Owning a car implies that it is unlocked; unlocked but not owned is fine.
    if (car.isOwned && !car.isUnlocked) Problem(where, "owned but locked");
    // -1 is the lowest value accepted here.
    if (car.unlockLevel < -1) Problem(where, "unlock level below -1");
    PriceOk(where, "buy cost", car.buyCost);
    PriceOk(where, "unlock cost", car.unlockCost);
    NonNegative(where, "repair minutes", car.repairMinutes);
    NonNegative(where, "repair skip VIP", car.repairSkipVIPs);
    NonNegative(where, "base power", car.basePower);
    // The last argument decides whether zero is allowed. Hit points, top speed, acceleration time
    // and time per tank must be positive at each level; the other stats may be zero.
    Stat(where + " hitPoints", car.hitPoints, true);
    Stat(where + " dtData.maxSpeed", car.dtData.maxSpeed, true);
    Stat(where + " dtData.accelTime", car.dtData.accelTime, true);
    Stat(where + " dtData.revPower", car.dtData.revPower, false);
    Stat(where + " dtData.brakePower", car.dtData.brakePower, false);
    Stat(where + " dtData.steeringAngle", car.dtData.steeringAngle, false);
    Stat(where + " nitroData.maxSpeed", car.nitroData.maxSpeed, false);
    Stat(where + " nitroData.tanks", car.nitroData.tanks, false);
    Stat(where + " nitroData.timePerTank", car.nitroData.timePerTank, true);
    // Compared with the hit points at the car's start level. If that value is 100, then 1 and 100
    // pass while 0 and 101 are reported.
    if (car.currentHitPointsForPlayer <= 0 || car.currentHitPointsForPlayer > car.hitPoints.CurrentValue()) {
      Problem(where, Str("starting hit points ", car.currentHitPointsForPlayer, " outside 1..", car.hitPoints.CurrentValue()));
    }
    if (car.colors.size() != car.menuColors.size()) {
      Problem(where, Str(car.colors.size(), " colours but ", car.menuColors.size(), " menu colours"));
    }
    // Index 0 is accepted even when the car lists no colours. With three colours 0 to 2 pass and 3
    // is reported. The cast to unsigned is reached only for indexes above 0, so a negative one
    // cannot turn into a huge number.
    if (car.playerColorIndex < 0 || (car.playerColorIndex > 0 && static_cast<size_t>(car.playerColorIndex) >= car.colors.size())) {
      Problem(where, "colour index outside the colours");
    }
  }

  void Cars() {
    const CarDataManager& cars = root_.carDataManager;
    if (cars.Count() == 0) Problem("cars", "the catalogue is empty");
    bool anyOwned = false;
    for (const auto& car : cars.datas) {
      Car(*car);
      anyOwned = anyOwned || car->isOwned;
    }
    // An empty catalogue ends up here too, in addition to its own finding.
    if (!anyOwned) Problem("cars", "no car is owned at the start");
    // Checked in one direction only: a listed model must exist in the catalogue, but a catalogue
    // car that is absent from the level list is not reported.
    for (size_t i = 0; i < cars.carModelsByLevel.size(); ++i) {
      if (!cars.FindCarByModel(cars.carModelsByLevel[i])) {
        Problem(Str("carModelsByLevel[", i, "]"), EnumName(cars.carModelsByLevel[i]) + " is not in the catalogue");
      }
    }
  }

  // Race types without a case of their own, undefined values included, are expected to have a
  // Position goal.
  static GoalType GoalFor(RaceType type) {
    switch (type) {
      case RaceType::Duel: return GoalType::DuelWin;
      case RaceType::Checkpoints: return GoalType::Checkpoints;
      default: return GoalType::Position;
    }
  }

  // With campaign set, two more rules apply: the test track is refused and the recommended car
  // level must lie within the level list.
  void Map(const std::string& where, const MapData& map, bool campaign) {
    Id(where, map.id);
    if (!IsDefinedEnum(map.raceType)) Problem(where, "unknown race type");
    if (!IsDefinedEnum(map.track) || (campaign && map.track == TrackType::TrackTest)) {
      Problem(where, "track " + EnumName(map.track) + " is not a campaign track");
    }
    const Goal& goal = map.goal;
    if (goal.type != GoalFor(map.raceType)) {
      Problem(where, "goal type " + EnumName(goal.type) + " does not fit race type " + EnumName(map.raceType));
    }
    // A duel is won or lost, so one step will do; other goals need one step for each of the three
    // trophies. Extra steps are accepted.
    const size_t needed = goal.type == GoalType::DuelWin ? 1 : 3;
    if (goal.steps.size() < needed) Problem(where, Str("goal has ", goal.steps.size(), " steps, needs ", needed));
    const GoalTrophy tiers[] = {GoalTrophy::Gold, GoalTrophy::Silver, GoalTrophy::Bronze};
    for (size_t i = 0; i < goal.steps.size(); ++i) {
      const auto& step = goal.steps[i];
      RewardOk(Str(where, " step ", i), step.reward);
      // Only the first three steps have a fixed trophy. The i < 3 test also keeps the index inside
      // tiers.
      if (i < 3 && step.trophy != tiers[i]) Problem(Str(where, " step ", i), "trophy " + EnumName(step.trophy) + " out of tier order");
      if (i > 0) {
        const int before = goal.steps[i - 1].value;
        // The hardest step comes first. Checkpoint values must fall, such as 30, 20, 10, while
        // positions must rise, such as 1, 2, 3. Equal neighbours fail either way.
        const bool better = goal.type == GoalType::Checkpoints ? before > step.value : before < step.value;
        if (!better) Problem(Str(where, " step ", i), "steps are not best first");
      }
      // Finishing positions run from 1 to the number of racers. Checkpoint goals count something
      // else and have no upper bound here.
      if (goal.type != GoalType::Checkpoints && (step.value < 1 || step.value > RaceData::GetRacerCountFromType(map.raceType))) {
        Problem(Str(where, " step ", i), Str("position ", step.value, " cannot be reached"));
      }
    }
    if (map.laps < 1) Problem(where, "fewer than one lap");
    // The isfinite() test is needed because NaN < 0 is false, so the comparison alone would let
    // NaN through.
    if (!std::isfinite(map.cooldownInMinutes) || map.cooldownInMinutes < 0) Problem(where, "bad cool-down");
    if (map.prevTrophysToUnlock < 0 || map.prevTrophysToUnlock > 3) Problem(where, "trophy requirement outside 0..3");
    PriceOk(where, "unlock cost", map.costToUnlock);
    PriceOk(where, "skip cost", map.costToSkipDelay);
    PriceOk(where, "entry cost", map.costToPlay);
    if (map.cooldownInMinutes > 0 && map.costToSkipDelay.HasNoPrices()) Problem(where, "a cool-down without a skip price");
    if (map.raceType == RaceType::Checkpoints) {
      if (map.checkpointsTemplateName.empty()) Problem(where, "a checkpoint run without checkpoints");
      if (!(map.checkpointTimeout > 0)) Problem(where, "a checkpoint run without a time limit");
    }
    if (map.startSetTemplateName.empty()) Problem(where, "no start set");
    for (const MapBonusData* bonus : {&map.bonusSet.goldBonus, &map.bonusSet.expBonus, &map.bonusSet.repairBonus}) {
      NonNegative(where, "pickup amount", bonus->amount);
    }
    const auto& ai = map.mapAIData;
    // The player takes one of the places: a race of six needs five opponents. Listing more than
    // that is allowed.
    const size_t opponents = static_cast<size_t>(RaceData::GetRacerCountFromType(map.raceType) - 1);
    if (ai.aiCars.size() < opponents) Problem(where, Str(ai.aiCars.size(), " opponents listed, the race needs ", opponents));
    for (size_t i = 0; i < ai.aiCars.size(); ++i) {
      const std::string at = Str(where, " aiCars[", i, "]");
      const CarData* car = root_.carDataManager.FindCarByModel(ai.aiCars[i].model);
      if (!car) {
        Problem(at, EnumName(ai.aiCars[i].model) + " is not in the catalogue");
        // Without the car there are no tables to hold the upgrade levels against.
        continue;
      }
      const auto& l = ai.aiCars[i].upgradeLevels;
      // Pairs each upgrade level with the stat table that it indexes, so that one loop can check
      // all five.
      const std::pair<int, const DataProperty*> levels[] = {
          {l.hp, &car->hitPoints}, {l.speed, &car->dtData.maxSpeed}, {l.accel, &car->dtData.accelTime},
          {l.nitroPower, &car->nitroData.maxSpeed}, {l.nitroTanks, &car->nitroData.tanks}};
      for (const auto& [level, stat] : levels) {
        // Levels count from 0: when LevelCount() is 5, level 4 passes and level 5 is reported.
        if (level < 0 || level >= stat->LevelCount()) Problem(at, Str("level ", level, " outside its table"));
      }
    }
    // The negated comparisons are also true for NaN, which "skill <= 0" would miss.
    if (!(ai.skill > 0) || !(ai.nitroFactor >= 0)) Problem(where, "bad AI skill or nitro factor");
    const int carLevels = static_cast<int>(root_.carDataManager.carModelsByLevel.size());
    // Unlike the upgrade levels, this one counts from 1, so the size of the list is itself a valid
    // level.
    if (campaign && (ai.recommendedLevel < 1 || ai.recommendedLevel > carLevels)) {
      Problem(where, Str("recommended car level ", ai.recommendedLevel, " outside 1..", carLevels));
    }
    NonNegative(where, "recommended power", ai.recommendedPower);
  }

  void Campaign() {
    const auto& chapters = root_.chapterDataManager.chapters;
    if (chapters.empty()) Problem("chapters", "no chapter");
    if (static_cast<int>(chapters.size()) > ChapterDataManager::baseChapterCount) {
      Problem("chapters", Str(chapters.size(), " chapters; the chapter index allows ", ChapterDataManager::baseChapterCount));
    }
    for (const auto& chapter : chapters) {
      const std::string where = "chapter " + chapter->id;
      Id(where, chapter->id);
      // Both sets start afresh for each chapter, so another chapter may use the same game modes
      // and mode ids.
      std::set<GameMode> modes;
      std::set<std::string> modeIds;
      for (const auto& mode : chapter->gameModes) {
        const std::string at = where + " mode " + mode->modeId;
        Id(at, mode->modeId);
        if (!IsDefinedEnum(mode->mode)) Problem(at, "unknown game mode");
        if (!modes.insert(mode->mode).second) Problem(at, "game mode " + EnumName(mode->mode) + " used twice");
        if (!modeIds.insert(mode->modeId).second) Problem(at, "mode id used twice");
        // Chapter "1" with mode "2" gives "ch1g2". The key joins the run's shared set, so a clash
        // with a car or a fixed key is found as well. A mode id repeated within a chapter is
        // therefore reported twice, once as an id and once as a key.
        Key(at, "ch" + chapter->id + "g" + mode->modeId);
        PriceOk(at, "unlock cost", mode->costToUnlock);
        if (!std::isfinite(mode->completedRewardMultiplier) || mode->completedRewardMultiplier < 0) {
          Problem(at, "bad repeat multiplier");
        }
        if (mode->maps.empty()) Problem(at, "no maps");
        // Map ids need to be unique only within their mode.
        std::set<std::string> mapIds;
        for (const auto& map : mode->maps) {
          const std::string mapAt = at + " map " + map->id;
          if (!mapIds.insert(map->id).second) Problem(mapAt, "map id used twice");
          Map(mapAt, *map, true);
        }
      }
    }
  }

  void Achievements() {
    std::set<AchievementID> seen;
    for (const auto& a : root_.achievementManager.achievements) {
      const std::string where = "achievement " + EnumName(a->id);
      if (a->id == AchievementID::Empty || !IsDefinedEnum(a->id)) Problem(where, "not a real achievement");
      if (!seen.insert(a->id).second) Problem(where, "listed twice");
      if (a->title.empty() || a->description.empty()) Problem(where, "no title or description");
      RewardOk(where, a->reward);
    }
    // Must follow the loop above, which fills seen. Each named id except Empty has to have turned
    // up there.
    for (const auto& entry : kAchievementIDNames) {
      if (entry.value != AchievementID::Empty && !seen.contains(entry.value)) {
        Problem(std::string("achievement ") + entry.name, "missing");
      }
    }
  }

  // The fixed names pass through the same check as the others, so a name entered twice in the list
  // is reported too.
  void FixedKeys() {
    for (const char* key : kFixedKeys) Key("game key", key);
  }

 private:
  const DataManager& root_;
  std::set<std::string> keys_;
  std::set<CarModel> models_;
};

}  // namespace

// FixedKeys() goes first so that a later clash is reported against the car or mode, whose key is
// design data, and not against the game's own key.
std::vector<std::string> LintDesignData(const DataManager& root) {
  Linter linter(root);
  linter.FixedKeys();
  linter.Cars();
  linter.Campaign();
  linter.Achievements();
  return linter.problems;
}

// The root serves only to look up the opponents' cars and the number of car levels; its own
// contents are not checked.
std::vector<std::string> LintDebugMap(const MapData& map, const DataManager& root) {
  Linter linter(root);
  linter.Map("debug map", map, false);
  return linter.problems;
}

}  // namespace data_test
