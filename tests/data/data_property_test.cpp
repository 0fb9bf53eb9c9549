/*
 * Checks the upgradeable stats of a car: their per-level tables, display texts, timed upgrades,
 * stored form and conversion to driving parameters. Make fills a property from a generated table,
 * and the tests then move its level or the clock. A stat is stored as level and upgrade end
 * separated by "|", with 0 for no upgrade, and a group joins its stats with ".". The group tests
 * show that loading and finishing upgrades work on several stats together.
 */
#include "data/data_property.h"

#include "data/car_stats.h"
#include "data_test_support.h"

namespace {

using data_test::Stat;

// Goes through from_json, so the JSON reader is exercised too. Make<IntDataProperty>(5, 10, 2)
// gives values 10, 12, 14, 16, 18, costs 0 to 400 in steps of 100, times 0 to 240 in steps of 60
// and power 0 to 20 in steps of 5.
template <typename Property>
Property Make(int levels, int base, int step, int delay = 60) {
  Property property;
  from_json(Stat(levels, base, step, delay), property);
  return property;
}

class DataPropertyTest : public data_test::DataTest {};

TEST_F(DataPropertyTest, TopLevelRepeatsItsEntries) {
  auto stat = Make<IntDataProperty>(5, 10, 2);
  // Index 4 is the last of five levels, so the Next... calls return that entry again: value 18,
  // cost 400, delay 240, power 20.
  stat.currLevel = 4;
  EXPECT_FALSE(stat.HasNextLevel());
  EXPECT_FLOAT_EQ(stat.Progress(), 1.0f);
  EXPECT_FLOAT_EQ(stat.NextProgress(), 1.0f);
  EXPECT_EQ(stat.NextValue(), 18);
  EXPECT_EQ(stat.NextCost(), 400);
  EXPECT_EQ(stat.NextDelay(), 240);
  EXPECT_EQ(stat.NextPower(), 20);
  EXPECT_EQ(stat.MaxValue(), 18);

  // Progress is the level divided by the last index: 1/4 now and 2/4 after the next upgrade.
  stat.currLevel = 1;
  EXPECT_TRUE(stat.HasNextLevel());
  EXPECT_FLOAT_EQ(stat.Progress(), 0.25f);
  EXPECT_FLOAT_EQ(stat.NextProgress(), 0.5f);
  EXPECT_EQ(stat.NextValue(), 14);

  // With one level the last index is 0, so progress cannot be a plain division; it is fixed at 0
  // now and 1 for next.
  auto single = Make<IntDataProperty>(1, 7, 0);
  EXPECT_FLOAT_EQ(single.Progress(), 0.0f);
  EXPECT_FLOAT_EQ(single.NextProgress(), 1.0f);
  EXPECT_FALSE(single.HasLevels());
}

TEST_F(DataPropertyTest, StatTexts) {
  // Float properties hold hundredths as integers: 1234 reads as 12.34 and 1234 + 266 = 1500 as 15,
  // with trailing zeros dropped. A parameter such as 1250 is in hundredths as well and prints as
  // 12.5.
  auto time = Make<FloatDataProperty>(2, 1234, 266);  // 12.34 and 15.00
  EXPECT_FLOAT_EQ(time.CurrentFloatValue(), 12.34f);
  EXPECT_EQ(time.CurrentToMaxString("s"), "12.34s/15s");
  EXPECT_EQ(time.ValueString("s"), "12.34s");
  EXPECT_EQ(time.NextValueString("s"), "15s");
  EXPECT_EQ(time.MaxValueString(" km/h"), "15 km/h");
  EXPECT_EQ(time.ParamToCurrentString(1250, "s"), "12.5s/12.34s");
  EXPECT_EQ(time.ParamToNextString(5, "s"), "5s/1500s");  // not overridden: whole numbers

  auto hp = Make<IntDataProperty>(4, 7, 1);  // 7..10
  // The current-to-max text carries the unit once, at the end, while the parameter texts repeat it
  // on both sides.
  EXPECT_EQ(hp.CurrentToMaxString(" HP"), "7/10 HP");
  EXPECT_EQ(hp.ParamToCurrentString(5, " HP"), "5 HP/7 HP");
  EXPECT_EQ(hp.ParamToNextString(5, " HP"), "5 HP/8 HP");
  EXPECT_EQ(hp.ValueString(""), "7");

  auto sensitivity = Make<FloatDataProperty>(1, 45, 0);
  EXPECT_EQ(sensitivity.ValueString(""), "0.45");
  auto three = Make<FloatDataProperty>(1, 300, 0);
  EXPECT_EQ(three.ValueString(""), "3");
}

TEST_F(DataPropertyTest, SkipCostFromTheFullNextTime) {
  // The price is one VIP per started 120 seconds: 120 gives 1, 121 gives 2, and 900 / 120 = 7.5
  // rounds up to 8. A zero delay costs nothing.
  const struct {
    int delay;
    int vip;
  } cases[] = {{600, 5}, {90, 1}, {0, 0}, {60, 1}, {120, 1}, {121, 2}, {900, 8}, {3600, 30}};
  for (const auto& c : cases) {
    IntDataProperty stat;
    stat.levelValues = {1, 2};
    // The delay sits at index 1, since an upgrade from level 0 uses the entry of the level it
    // leads to.
    stat.levelUpgradeTimes = {0, c.delay};
    EXPECT_EQ(stat.NextSkipCost(), c.vip) << c.delay;
  }
}

TEST_F(DataPropertyTest, TimedUpgrade) {
  auto stat = Make<IntDataProperty>(5, 10, 1, 90);
  stat.StartUpgrade();
  EXPECT_TRUE(stat.IsUpgrading());
  EXPECT_EQ(stat.UpgradeSecondsLeft(), 90);
  EXPECT_FALSE(stat.IsUpgradeFinishPending());
  std::string text;
  stat.AppendTo(text);
  EXPECT_EQ(text, "0|" + std::to_string(SecondsFromNow(90)));
  // One second short of the end the upgrade is still running; at exactly 90 seconds it counts as
  // due.
  Advance(89);
  EXPECT_EQ(stat.UpgradeSecondsLeft(), 1);
  Advance(1);
  EXPECT_TRUE(stat.IsUpgradeFinishPending());
  // Passing the end time does not raise the level by itself. FinishUpgrade does that and clears
  // the end time, hence "1|0" below.
  stat.FinishUpgrade();
  EXPECT_EQ(stat.currLevel, 1);
  EXPECT_FALSE(stat.IsUpgrading());
  text.clear();
  EXPECT_EQ(stat.AppendTo(text), "1|0");
}

TEST_F(DataPropertyTest, LoadsStatTexts) {
  auto stat = Make<IntDataProperty>(6, 10, 1);
  std::string error;
  ASSERT_TRUE(stat.Load("4|0", error));
  EXPECT_EQ(stat.currLevel, 4);
  EXPECT_FALSE(stat.IsUpgrading());

  ASSERT_TRUE(stat.Load("4|1", error));  // an end in year 1: due at once
  EXPECT_TRUE(stat.IsUpgradeFinishPending());

  const std::string running = "2|" + std::to_string(SecondsFromNow(30));
  ASSERT_TRUE(stat.Load(running, error));
  EXPECT_EQ(stat.currLevel, 2);
  EXPECT_EQ(stat.UpgradeSecondsLeft(), 30);
}

TEST_F(DataPropertyTest, MalformedStatTextsChangeNothing) {
  // Covers a missing separator, an empty or non-numeric level, a non-numeric end, ends outside the
  // accepted range, and a level one above the largest 32-bit int.
  const char* cases[] = {"4", "x|0", "4|abc", "4|-1", "4|3155378976000000000", "|0", "2147483648|0"};
  for (const char* text : cases) {
    auto stat = Make<IntDataProperty>(6, 10, 1);
    // Starts from level 3, so a failed load that reset the stat to 0 would be noticed.
    stat.currLevel = 3;
    std::string error;
    EXPECT_FALSE(stat.Load(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(stat.currLevel, 3) << text;
    EXPECT_FALSE(stat.IsUpgrading()) << text;
  }
}

TEST_F(DataPropertyTest, StoredLevelsOutsideTheTableAreClamped) {
  auto stat = Make<IntDataProperty>(5, 10, 1);
  std::string error;
  // Five levels allow indices 0 to 4, so 9 becomes 4 and, below, -2 becomes 0. Load still
  // succeeds; the optional last argument names the stat in the warning.
  ASSERT_TRUE(stat.Load("9|0", error, "Car3 hit points"));
  EXPECT_EQ(stat.currLevel, 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Car3 hit points stored level 9"));
  ASSERT_TRUE(stat.Load("-2|0", error));
  EXPECT_EQ(stat.currLevel, 0);

  // An upgrade running from the top level has nowhere to go.
  log.Clear();
  ASSERT_TRUE(stat.Load("4|" + std::to_string(SecondsFromNow(60)), error));
  EXPECT_EQ(stat.currLevel, 4);
  EXPECT_FALSE(stat.IsUpgrading());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "upgrade stored at the top level dropped"));
}

TEST_F(DataPropertyTest, DrivetrainAndNitroGroups) {
  DrivetrainData dt;
  from_json(nlohmann::json{{"maxSpeed", Stat(5, 2000, 100)}, {"accelTime", Stat(5, 400, -20)}}, dt);
  NitroData nitro;
  from_json(nlohmann::json{{"maxSpeed", Stat(5, 5000, 500)}, {"tanks", Stat(5, 1, 1)}}, nitro);
  std::string error;
  // Reads as max speed at level 3 and acceleration time at level 2, neither upgrading.
  ASSERT_TRUE(dt.Load("3|0.2|0", 1, error));
  EXPECT_EQ(dt.maxSpeed.currLevel, 3);
  EXPECT_EQ(dt.accelTime.currLevel, 2);
  std::string text;
  EXPECT_EQ(dt.AppendTo(text), "3|0.2|0");
  // Sums the levels of both stats, 3 + 2 = 5, out of 4 + 4 = 8. The top index counts, not the
  // number of entries.
  EXPECT_EQ(dt.GetUpgradeCount(), 5);
  EXPECT_EQ(dt.GetMaxUpgradeCount(), 8);
  EXPECT_FALSE(dt.IsFullyUpgraded());

  // A bad second stat leaves the first one as it was.
  EXPECT_FALSE(dt.Load("1|0.x|0", 1, error));
  EXPECT_EQ(dt.maxSpeed.currLevel, 3);
  // One stat where the group needs two is refused as well.
  EXPECT_FALSE(dt.Load("1|0", 1, error));

  ASSERT_TRUE(nitro.Load("4|0.4|0", 1, error));
  EXPECT_TRUE(nitro.IsFullyUpgraded());
}

TEST_F(DataPropertyTest, CheckUpgradesFinishesEveryDueStatOfTheGroup) {
  DrivetrainData dt;
  from_json(nlohmann::json{{"maxSpeed", Stat(5, 2000, 100, 60)}, {"accelTime", Stat(5, 400, -20, 120)}}, dt);
  dt.maxSpeed.StartUpgrade();
  dt.accelTime.StartUpgrade();
  // Both upgrades run side by side, so the group's delay is the longer of 60 and 120, not their
  // sum.
  EXPECT_EQ(dt.LongestUpgradeDelay(), 120);
  Advance(60);
  // Returns true when something was finished. After 60 seconds that is max speed alone; an
  // immediate second call finds nothing due and returns false.
  EXPECT_TRUE(dt.CheckUpgrades());
  EXPECT_EQ(dt.maxSpeed.currLevel, 1);
  EXPECT_EQ(dt.accelTime.currLevel, 0);
  EXPECT_FALSE(dt.CheckUpgrades());
  Advance(60);
  EXPECT_TRUE(dt.CheckUpgrades());
  EXPECT_EQ(dt.accelTime.currLevel, 1);
}

TEST_F(DataPropertyTest, ParameterConversion) {
  DrivetrainData dt;
  from_json(nlohmann::json{{"maxSpeed", Stat(2, 2000, 1000)},
                           {"accelTime", Stat(2, 400, -150)},
                           {"revPower", Stat(1, 812, 0)},
                           {"brakePower", Stat(1, 3050, 0)},
                           {"steeringAngle", Stat(1, 4567, 0)},
                           {"type", "AWD"}},
            dt);
  const DrivetrainParams p = dt.GetCurrentParams();
  // The stored 2000 is 20.00, and 20 * 0.2 * 0.5 * 1.05 = 2.1.
  EXPECT_FLOAT_EQ(p.maxSpeed, 20.0f * 0.2f * 0.5f * 1.05f);
  EXPECT_NEAR(p.maxSpeed, 2.1f, 1e-5f);
  // Acceleration power is inversely related to the time: 20 / 4.00 = 5.
  EXPECT_FLOAT_EQ(p.accelPower, 5.0f);
  EXPECT_FLOAT_EQ(p.revPower, 8.12f);
  EXPECT_FLOAT_EQ(p.brakePower, 30.5f);
  EXPECT_FLOAT_EQ(p.steeringAngle, 45.67f);
  EXPECT_EQ(p.type, DrivetrainType::AWD);

  CarUpgradeLevels levels;
  levels.speed = 1;
  levels.accel = 1;
  // Uses the levels passed in, not the stats' own. Max speed rises to 30, yet the acceleration
  // numerator remains 20: 20 / 2.5 = 8.
  const DrivetrainParams ai = dt.GetParams(levels);
  EXPECT_FLOAT_EQ(ai.maxSpeed, 30.0f * 0.2f * 0.5f * 1.05f);
  EXPECT_FLOAT_EQ(ai.accelPower, 20.0f / 2.5f);
  EXPECT_FLOAT_EQ(ai.brakePower, 30.5f);

  NitroData nitro;
  from_json(nlohmann::json{{"maxSpeed", Stat(2, 6000, 1000)}, {"tanks", Stat(2, 2, 1)},
                           {"timePerTank", Stat(1, 275, 0)}},
            nitro);
  // Nitro speed ends with the factor 1.1 where the drivetrain has 1.05: 60 becomes 6.6, and 70 at
  // level 1 becomes 7.7. Tanks are whole numbers and are not divided by 100.
  const NitroParams n = nitro.GetCurrentParams();
  EXPECT_FLOAT_EQ(n.maxSpeed, 60.0f * 0.2f * 0.5f * 1.1f);
  EXPECT_EQ(n.tanks, 2);
  EXPECT_FLOAT_EQ(n.timePerTank, 2.75f);
  levels.nitroPower = 1;
  levels.nitroTanks = 1;
  EXPECT_EQ(nitro.GetParams(levels).tanks, 3);
  EXPECT_FLOAT_EQ(nitro.GetParams(levels).maxSpeed, 70.0f * 0.2f * 0.5f * 1.1f);
}

}  // namespace
