/*
 * Builds a data root from the authored design JSON and runs the design lint over it, expecting no
 * problems. The next test damages fresh copies of that JSON, one defect at a time, and expects the
 * lint to describe each defect. The small helpers return references into the JSON copy, so an edit
 * has to be made before Lint builds its root from it. The last test does not lint: it adds up the
 * campaign's gold and experience and compares them with mode levels and car prices.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "data/data_manager.h"
#include "data/debug_map_data.h"
#include "data/template_fields.h"
#include "data_test_support.h"
#include "design_data_lint.h"

namespace {

using nlohmann::json;

// Ends each problem with a newline, so one string serves both as readable failure output and as
// the text searched for an expected message. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

class DataLintTest : public data_test::DataTest {
 protected:
  // Builds a new root per call, so nothing carries over from an earlier lint. The root dies on
  // return; the problems are handed back as strings of their own.
  std::vector<std::string> Lint(const json& fields) {
    auto root = DataManager::FromFields(fields);
    return data_test::LintDesignData(*root);
  }
};

// Uses the non-const operator[] of the JSON library, which adds a null for a missing key instead
// of failing. A misspelt key here or in a case would therefore extend the copy, not damage the
// intended field.
json& Mode(json& fields, int i) { return fields["chapterDataManager"]["chapters"][0]["gameModes"][i]; }
json& Map(json& fields, int mode, int map) { return Mode(fields, mode)["maps"][map]; }
json& Car(json& fields, int i) { return fields["carDataManager"]["datas"][i]; }

TEST_F(DataLintTest, AuthoredDataPasses) {
  const auto problems = Lint(data_test::AuthoredFields());
  EXPECT_TRUE(problems.empty()) << Joined(problems);

  auto fields = TemplateFields::Load(DebugMapData::templatePath, "DebugMapData");
  ASSERT_TRUE(fields.has_value());
  // The debug map is linted against a root of its own, because LintDebugMap takes the data root as
  // its second argument.
  auto root = DataManager::FromFields(data_test::AuthoredFields());
  const auto debugProblems = data_test::LintDebugMap(DebugMapData::Instance(), *root);
  EXPECT_TRUE(debugProblems.empty()) << Joined(debugProblems);
  EXPECT_FALSE(log.Contains("[DesignData]"));
}

// Index of the first map of the given race type, as {mode, map}.
std::pair<int, int> FindMap(const json& fields, const std::string& raceType) {
  // Bound as const, so the lookups cannot add keys to the JSON they search.
  const json& modes = fields["chapterDataManager"]["chapters"][0]["gameModes"];
  for (size_t m = 0; m < modes.size(); ++m) {
    for (size_t i = 0; i < modes[m]["maps"].size(); ++i) {
      if (modes[m]["maps"][i]["raceType"] == raceType) return {static_cast<int>(m), static_cast<int>(i)};
    }
  }
  // No map has this race type. The pair is not a usable index.
  return {-1, -1};
}

TEST_F(DataLintTest, BrokenCopiesFailNamingTheEntry) {
  // Indices count from 0 while the car names count from 1: Car(f, 3) is Car4. A message shows the
  // entry after the damage, so once Car4 has taken over the key of Car(f, 2), the expected text
  // reads "car Car4 (CarData_Car3)".
  const struct {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* expected;
  } cases[] = {
      {"duplicate save key", [](json& f) { Car(f, 3)["saveKey"] = Car(f, 2)["saveKey"]; },
       "car Car4 (CarData_Car3): store key CarData_Car3 used twice"},
      {"save key of the profile", [](json& f) { Car(f, 1)["saveKey"] = "Player"; },
       "car Car2 (Player): store key Player used twice"},
      {"separator in a map id", [](json& f) { Map(f, 1, 1)["id"] = "m.2"; },
       "mode classic map m.2: id \"m.2\" holds a record separator"},
      {"separator in a mode id", [](json& f) { Mode(f, 2)["modeId"] = "du;el"; },
       "mode du;el: id \"du;el\" holds a record separator"},
      {"duplicate map id", [](json& f) { Map(f, 0, 2)["id"] = "m1"; },
       "mode beginner map m1: map id used twice"},
      {"duplicate game mode", [](json& f) { Mode(f, 3)["mode"] = "Duel"; },
       "game mode Duel used twice"},
      {"goal type of another race",
       [](json& f) { Map(f, 1, 0)["goal"]["type"] = "DuelWin"; },
       "mode classic map m1: goal type DuelWin does not fit race type Classic"},
      {"too few steps",
       [](json& f) { Map(f, 1, 0)["goal"]["steps"].erase(2); },
       "mode classic map m1: goal has 2 steps, needs 3"},
      {"short AI list",
       [](json& f) { Map(f, 1, 2)["mapAIData"]["aiCars"].erase(0); },
       "mode classic map m3: 2 opponents listed, the race needs 3"},
      {"AI model not in the catalogue",
       [](json& f) { Map(f, 0, 0)["mapAIData"]["aiCars"][1]["model"] = "Test"; },
       "mode beginner map m1 aiCars[1]: Test is not in the catalogue"},
      {"AI level beyond the table",
       [](json& f) { Map(f, 0, 0)["mapAIData"]["aiCars"][2]["upgradeLevels"]["speed"] = 5; },
       "mode beginner map m1 aiCars[2]: level 5 outside its table"},
      {"unequal colour arrays", [](json& f) { Car(f, 4)["menuColors"].erase(0); },
       "car Car5 (CarData_Car5): 4 colours but 3 menu colours"},
      {"no owned car",
       [](json& f) {
         // Clears the flag on every car, since one car still owned would satisfy the rule under
         // test.
         for (auto& car : f["carDataManager"]["datas"]) car["isOwned"] = false;
       },
       "cars: no car is owned at the start"},
      {"zero acceleration time",
       [](json& f) { Car(f, 6)["dtData"]["accelTime"]["levelValues"][2] = 0; },
       "car Car7 (CarData_Car7) dtData.accelTime: value 0 at level 2 is not positive"},
      {"zero hit points",
       [](json& f) { Car(f, 0)["hitPoints"]["levelValues"][0] = 0; },
       "car Car1 (CarData_Car1) hitPoints: value 0 at level 0 is not positive"},
      {"stat tables of unequal length",
       [](json& f) { Car(f, 2)["nitroData"]["tanks"]["levelCosts"].erase(1); },
       "car Car3 (CarData_Car3) nitroData.tanks: tables of unequal length"},
      {"a second chapter",
       [](json& f) {
         // The appended chapter is a full copy of the first, so the chapter count goes from 1 to 2
         // without any malformed content.
         f["chapterDataManager"]["chapters"].push_back(f["chapterDataManager"]["chapters"][0]);
       },
       "chapters: 2 chapters; the chapter index allows 1"},
      {"level list names a missing car",
       [](json& f) { f["carDataManager"]["carModelsByLevel"][3] = "Test"; },
       "carModelsByLevel[3]: Test is not in the catalogue"},
      {"missing achievement",
       [](json& f) { f["achievementManager"]["achievements"].erase(6); },
       "achievement GoldTrophies2: missing"},
      {"negative price", [](json& f) { Car(f, 5)["buyCost"]["gold"] = -10; },
       "car Car6 (CarData_Car6): buy cost [Price: Gold=-10, Vip=0] is negative"},
      {"checkpoint run without a time limit",
       [](json& f) {
         // Looks the map up by race type, so this case does not depend on where the authored data
         // places its checkpoint run.
         auto [mode, map] = FindMap(f, "Checkpoints");
         Map(f, mode, map)["checkpointTimeout"] = 0;
       },
       "a checkpoint run without a time limit"},
  };
  // Every case starts from a newly read copy, so defects do not add up. The check is a substring
  // search: further problems caused by the same defect are tolerated, a missing or reworded
  // message is not.
  for (const auto& c : cases) {
    json fields = data_test::AuthoredFields();
    c.breakIt(fields);
    const std::string problems = Joined(Lint(fields));
    EXPECT_NE(problems.find(c.expected), std::string::npos) << c.name << "\n" << problems;
  }
}

// Enough content and money to reach every achievement the game can complete.
TEST_F(DataLintTest, TheCampaignCanBeFinished) {
  auto root = DataManager::FromFields(data_test::AuthoredFields());
  const auto& chapter = *root->chapterDataManager.chapters[0];
  int goldMaps = 0;
  int64_t gold = 0;
  int64_t exp = 0;
  int highestModeLevel = 0;
  for (const auto& mode : chapter.gameModes) {
    highestModeLevel = std::max(highestModeLevel, mode->levelToUnlock);
    for (const auto& map : mode->maps) {
      // Counts maps, not steps: a map with three goal steps adds 1, a map without steps adds 0.
      goldMaps += map->goal.steps.empty() ? 0 : 1;
      // Takes each step's reward exactly once, so gold from repeated races is not part of the
      // budget.
      for (const auto& step : map->goal.steps) {
        gold += step.reward.Gold();
        exp += step.reward.Exp();
      }
    }
  }
  EXPECT_GE(goldMaps, 24);  // GoldTrophies3

  for (const auto& a : root->achievementManager.achievements) {
    // The rewards for the two gold-earning achievements stay out of the budget, so the purchases
    // below must be affordable without them.
    if (a->id != AchievementID::EarnedGold1 && a->id != AchievementID::EarnedGold2) gold += a->reward.Gold();
  }

  // First clears alone lift the player past every mode's level.
  int level = 0;
  int64_t xp = exp;
  for (;;) {
    // Experience needed for the next level: 100, 100, 150, 200, 300, 300 from levels 0 to 5, with
    // level 2 as the exception to the formula. With 450 xp the loop pays 100, 100 and 150, keeps
    // 100, and stops at level 3, where 200 is needed. The need is at least 100, so the loop ends.
    const int need = level == 2 ? 150 : (level / 2) * 100 + 100;
    if (xp < need) break;
    xp -= need;
    ++level;
  }
  EXPECT_GE(level, highestModeLevel);

  // Owning five cars and fully upgrading them (drivetrain and nitro) is paid by first clears
  // and achievements.
  std::vector<const CarData*> cars;
  for (const auto& car : root->carDataManager.datas) {
    // Keeps the cars in catalogue order, so the five priced below are the first five unlocked, not
    // the cheapest.
    if (car->unlockLevel <= level) cars.push_back(car.get());
  }
  // Must abort the test when it fails, because the loop below indexes five entries.
  ASSERT_GE(cars.size(), 5u);
  int64_t cost = 0;
  for (size_t i = 0; i < 5; ++i) {
    const CarData& car = *cars[i];
    // A car owned from the start has no purchase price, but its upgrades still count.
    if (!car.isOwned) cost += car.buyCost.Gold();
    // The casts give the braced list a single element type; pointers to different property classes
    // would not deduce to one.
    for (const DataProperty* stat : {static_cast<const DataProperty*>(&car.dtData.maxSpeed),
                                     static_cast<const DataProperty*>(&car.dtData.accelTime),
                                     static_cast<const DataProperty*>(&car.nitroData.maxSpeed),
                                     static_cast<const DataProperty*>(&car.nitroData.tanks)}) {
      for (int c : stat->levelCosts) cost += c;
    }
  }
  // Gold must lie between one and four times the cost: for a cost of 10000, from 10000 to 40000.
  // Changing prices or rewards can break either bound.
  EXPECT_GE(gold, cost);
  EXPECT_LE(gold, cost * 4) << "rewards far beyond what there is to buy";
}

}  // namespace
