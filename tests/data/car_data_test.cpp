/*
 * Checks a single car first and then the car catalogue: repair prices and times, the stored record
 * and its damaged forms, upgrades, power, colours, unlocking and choosing a car. CarDataTest works
 * on cars made straight from JSON, which load or save only when a test or one of their methods
 * does so. CatalogueTest builds on it and installs a whole DataManager with four different cars.
 * Timers are stored as end times, so tests move the clock with Advance and then ask the car to
 * refresh or to check its upgrades.
 */
#include "data/car_data.h"

#include "data/achievement_manager.h"
#include "data/car_data_manager.h"
#include "data/notification_sink.h"
#include "data_test_support.h"
#include "platform/store/key_value_store.h"

namespace {

using data_test::CarJson;
using data_test::Stat;

class CarDataTest : public data_test::DataTest {
 protected:
  CarData MakeCar(const std::string& model = "Car3", const std::string& key = "car3") {
    CarData car;
    from_json(CarJson(model, key), car);
    return car;
  }
  engine::KeyValueStore& Store() { return engine::Store::Get(); }
};

TEST_F(CarDataTest, RepairTable) {
  CarData car = MakeCar();
  car.hitPoints.levelValues = {10};
  car.repairMinutes = 10;
  car.repairSkipVIPs = 10;
  const struct {
    int left;
    int gold;
    int seconds;
    int vip;
  } cases[] = {
      {10, 0, 0, 0},   {9, 150, 60, 2},   {7, 450, 180, 3}, {6, 599, 239, 4},
      {5, 750, 300, 5}, {3, 1050, 420, 7}, {0, 1500, 600, 10},
      {14, 0, 0, 0},  // above the maximum: never a negative price
  };
  for (const auto& c : cases) {
    car.currentHitPointsForPlayer = c.left;
    EXPECT_EQ(car.GetRepairPrice().Gold(), c.gold) << c.left;
    EXPECT_EQ(car.GetRepairPrice().Vip(), 0) << c.left;
    EXPECT_EQ(car.GetRepairTime(), c.seconds) << c.left;
    EXPECT_EQ(car.GetRepairSkipPrice().Vip(), c.vip) << c.left;
    EXPECT_EQ(car.GetRepairSkipPrice().Gold(), 0) << c.left;
  }
}

TEST_F(CarDataTest, RecordOfTheExampleRoundTrips) {
  // Ten fields split by semicolons: version, owned, unlocked, end of the repair, hit point level
  // and its upgrade end, hit points left, drivetrain, nitro, colour index, new flag. A stat is
  // written as level|end, and the two stats of a group are joined by a dot, so 1|0.3|0 is top
  // speed at level 1 and acceleration at level 3, with no upgrade running.
  const std::string record = "1;1;1;0;2|0;7;1|0.3|0;0|0.1|0;1;0";
  CarData car = MakeCar();
  ASSERT_TRUE(car.Load(record));
  EXPECT_TRUE(car.isOwned);
  EXPECT_TRUE(car.isUnlocked);
  EXPECT_FALSE(car.HasRepairDelay());
  EXPECT_EQ(car.hitPoints.currLevel, 2);
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 7);
  EXPECT_EQ(car.dtData.maxSpeed.currLevel, 1);
  EXPECT_EQ(car.dtData.accelTime.currLevel, 3);
  EXPECT_EQ(car.nitroData.maxSpeed.currLevel, 0);
  EXPECT_EQ(car.nitroData.tanks.currLevel, 1);
  EXPECT_EQ(car.playerColorIndex, 1);
  EXPECT_FALSE(car.isNew);
  EXPECT_EQ(car.GetSaveString(), record);
  EXPECT_TRUE(log.Contains("[CarData/Car3/Load] " + record));
}

// The record holds the two end times themselves, so loading and saving again gives the same text
// instead of pushing the ends further away.
TEST_F(CarDataTest, RunningTimersRoundTrip) {
  CarData car = MakeCar();
  car.isOwned = true;
  car.SetRemainingPlayerHitpoints(0);  // starts the free repair
  car.dtData.accelTime.StartUpgrade();
  const std::string record = car.GetSaveString();
  EXPECT_EQ(record, "1;1;0;" + std::to_string(SecondsFromNow(600)) + ";0|0;0;0|0.0|" +
                        std::to_string(SecondsFromNow(60)) + ";0|0.0|0;0;0");
  CarData loaded = MakeCar();
  ASSERT_TRUE(loaded.Load(record));
  EXPECT_TRUE(loaded.HasRepairDelay());
  EXPECT_EQ(loaded.RepairDelay(), 600);
  EXPECT_EQ(loaded.LongestUpgradeDelay(), 60);
  EXPECT_EQ(loaded.GetSaveString(), record);
}

// The last field may be absent. The new flag then keeps the value it had before loading, and the
// record does not count as damaged.
TEST_F(CarDataTest, NineFieldsKeepTheAuthoredNewFlag) {
  CarData car = MakeCar();
  car.isNew = true;
  ASSERT_TRUE(car.Load("1;1;1;0;0|0;10;0|0.0|0;0|0.0|0;2"));
  EXPECT_TRUE(car.isNew);
  EXPECT_EQ(car.playerColorIndex, 2);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Error loading"));
}

// Numbers that are readable but out of range are corrected and the load succeeds. Hit points are
// limited by the top level, 14, and not by the stored level 0, whose maximum is 10. The three
// colours allow indices from 0 to 2.
TEST_F(CarDataTest, ClampsStoredNumbers) {
  CarData car = MakeCar();
  ASSERT_TRUE(car.Load("1;1;1;0;0|0;99;0|0.0|0;0|0.0|0;7;1"));
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 14);  // the top level's maximum
  EXPECT_EQ(car.playerColorIndex, 2);
  ASSERT_TRUE(car.Load("1;1;1;0;0|0;-4;0|0.0|0;0|0.0|0;-1;1"));
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 0);
  EXPECT_EQ(car.playerColorIndex, 0);
}

// Fields are applied from left to right until the first bad one, and what was already read stays.
// The expected values show where each row stops: a repair end of -5 comes before the hit point
// level, which therefore stays 0, while a broken drivetrain comes after the 7 hit points, which
// are kept.
TEST_F(CarDataTest, CorruptRecordsKeepWhatWasReadAndABadCopy) {
  const struct {
    const char* record;
    bool owned;
    int hpLevel;
    int current;
  } cases[] = {
      {"1;1;1;0;2|0", true, 2, 10},                          // too few fields
      {"1;1;1;0;2|0;x;0|0.0|0;0|0.0|0;0;0", true, 2, 10},    // non-numeric hit points
      {"1;1;1;-5;2|0;7;0|0.0|0;0|0.0|0;0;0", true, 0, 10},   // a tick count before year 1
      {"1;1;1;0;2|0;7;0|0;0|0.0|0;0;0", true, 2, 7},         // drivetrain without its '.'
      {"v;1;1;0;2|0;7;0|0.0|0;0|0.0|0;0;0", false, 0, 10},   // version not a number
      {"", false, 0, 10},
      // Flags are "0" or "1": anything else must not read as "not owned".
      {"1;1 ;1;0;2|0;7;0|0.0|0;0|0.0|0;0;0", false, 0, 10},
      {"1;x;1;0;2|0;7;0|0.0|0;0|0.0|0;0;0", false, 0, 10},
      {"1;1;10;0;2|0;7;0|0.0|0;0|0.0|0;0;0", true, 0, 10},
      {"1;1;1;0;2|0;7;0|0.0|0;0|0.0|0;0;2", true, 2, 7},
  };
  for (const auto& c : cases) {
    CarData car = MakeCar();
    // The copy and the log of the previous row would otherwise hide a failure in this one.
    Store().DeleteKey("car3.bad");
    log.Clear();
    EXPECT_FALSE(car.Load(std::string(c.record))) << c.record;
    EXPECT_EQ(car.isOwned, c.owned) << c.record;
    EXPECT_EQ(car.hitPoints.currLevel, c.hpLevel) << c.record;
    EXPECT_EQ(car.RemainingPlayerHitpoints(), c.current) << c.record;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[CarData/Car3/Load] Error loading: ")) << c.record;
    EXPECT_EQ(Store().GetString("car3.bad"), c.record) << c.record;
  }
}

// Having no record at all is the normal first start and not an error, so the car keeps its JSON
// and preset values.
TEST_F(CarDataTest, MissingRecordKeepsTheAuthoredValues) {
  CarData car = MakeCar();
  car.isOwned = true;
  car.Load();
  EXPECT_TRUE(car.isOwned);
  EXPECT_TRUE(log.Contains("[CarData/Car3/Load] No data to load"));
}

// The repair ended 5 seconds ago, so loading completes it at once: hit points go to 11, the
// maximum at level 1, and the car is saved without the end time.
TEST_F(CarDataTest, LoadFinishesARepairThatEndedWhileClosed) {
  CarData car = MakeCar();
  ASSERT_TRUE(car.Load("1;1;1;" + std::to_string(SecondsFromNow(-5)) + ";1|0;0;0|0.0|0;0|0.0|0;0;0"));
  EXPECT_FALSE(car.HasRepairDelay());
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 11);
  EXPECT_EQ(Store().GetString("car3"), "1;1;1;0;1|0;11;0|0.0|0;0|0.0|0;0;0");
}

// Hit points are kept between 0 and the maximum of the current level, here 10. Reaching 0 also
// starts the free repair of 10 minutes, while a merely damaged car gets no timer.
TEST_F(CarDataTest, HitPointsAfterARace) {
  CarData car = MakeCar();
  car.isOwned = true;
  car.SetRemainingPlayerHitpoints(3);
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 3);
  EXPECT_FALSE(car.HasRepairDelay());
  EXPECT_EQ(Store().GetString("car3"), "1;1;0;0;0|0;3;0|0.0|0;0|0.0|0;0;0");

  car.SetRemainingPlayerHitpoints(-2);
  EXPECT_TRUE(car.HasRepairDelay());
  EXPECT_EQ(car.RepairDelay(), 600);
  EXPECT_TRUE(log.Contains("[CarData] Setting repair delay: 600"));
  Advance(600);
  // The repair does not end by itself when the time is up; it takes a Refresh to clear the timer
  // and fill the hit points.
  car.Refresh(false);
  EXPECT_FALSE(car.HasRepairDelay());
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 10);

  car.SetRemainingPlayerHitpoints(25);
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 10);
}

// The groups are finished in a fixed order, hit points, drivetrain, nitro, with one save per call
// that finishes something. The two drivetrain upgrades therefore end together in the second call,
// and nitro waits for the third.
TEST_F(CarDataTest, CheckUpgradesFinishesOneGroupPerCall) {
  AchievementManager achievements;
  CarDataManager cars;
  cars.datas.push_back(std::make_unique<CarData>(MakeCar()));
  achievements.Init(&cars, nullptr);
  CarData& car = *cars.datas[0];
  // Finishing an upgrade makes the achievements count the fully upgraded cars, which is where the
  // last log line comes from.
  car.achievements = &achievements;
  car.isOwned = true;
  car.currentHitPointsForPlayer = 4;
  car.hitPoints.StartUpgrade();
  car.dtData.accelTime.StartUpgrade();
  car.dtData.maxSpeed.StartUpgrade();
  car.nitroData.tanks.StartUpgrade();
  // The four upgrades start at level 0 and take 60 seconds each, so all of them are due now and
  // only the order of the groups decides which is finished.
  Advance(60);
  const int saves = store->saves;

  EXPECT_TRUE(car.CheckUpgrades());
  EXPECT_EQ(car.hitPoints.currLevel, 1);
  EXPECT_EQ(car.RemainingPlayerHitpoints(), 11);  // set to the new maximum
  EXPECT_EQ(car.dtData.accelTime.currLevel, 0);
  EXPECT_EQ(store->saves, saves + 1);

  EXPECT_TRUE(car.CheckUpgrades());
  EXPECT_EQ(car.dtData.accelTime.currLevel, 1);
  EXPECT_EQ(car.dtData.maxSpeed.currLevel, 1);
  EXPECT_EQ(car.nitroData.tanks.currLevel, 0);

  // With true, Refresh also checks the upgrades and so makes the third call that finishes a group.
  car.Refresh(true);
  EXPECT_EQ(car.nitroData.tanks.currLevel, 1);
  EXPECT_FALSE(car.CheckUpgrades());
  EXPECT_EQ(store->saves, saves + 3);
  EXPECT_TRUE(log.Contains("[Cars] Fully upgraded cars count: 0"));
}

// Each upgrade level adds 5 to a base power of 100. Levels 2, 1 and 4 give 10 + 5 + 20, and five
// stats at level 4 give 100 in total.
TEST_F(CarDataTest, PowerAndParams) {
  CarData car = MakeCar();
  car.hitPoints.currLevel = 2;
  car.dtData.maxSpeed.currLevel = 1;
  car.nitroData.tanks.currLevel = 4;
  EXPECT_EQ(car.GetCurrentPower(), 100 + 10 + 5 + 20);
  EXPECT_EQ(car.GetMaxPower(), 100 + 5 * 20);
  car.playerColorIndex = 1;
  car.currentHitPointsForPlayer = 9;
  const CarParams params = car.GetCurrentParams();
  EXPECT_EQ(params.templateName, "Prefabs/Cars/Car3");
  EXPECT_EQ(params.data, &car);
  EXPECT_EQ(params.power, 135);
  EXPECT_EQ(params.hitPoints, 12);
  EXPECT_EQ(params.currentHitPoints, 9);
  EXPECT_EQ(params.upgradeCount, 7);
  EXPECT_EQ(params.color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(params.nitroParams.tanks, 5);

  CarUpgradeLevels levels{3, 2, 1, 0, 4};
  engine::Random random(5);
  // The levels passed in replace the car's own: hit points are 13 for level 3, and the AI car
  // starts with all of them although the player's car has 9 left.
  const CarParams ai = car.GetRandomParams(levels, random);
  EXPECT_EQ(ai.hitPoints, 13);
  EXPECT_EQ(ai.currentHitPoints, 13);
  EXPECT_EQ(ai.power, 100 + 15 + 10 + 5 + 0 + 20);
  // Only the range is checked, so the test does not depend on the number that the generator
  // happens to return.
  EXPECT_GE(ai.upgradeCount, 0);
  EXPECT_LE(ai.upgradeCount, 23);
  EXPECT_FLOAT_EQ(ai.dtParams.maxSpeed, 22.0f * 0.2f * 0.5f * 1.05f);
}

TEST_F(CarDataTest, Colours) {
  CarData car = MakeCar();
  car.isOwned = false;
  car.CycleColorForward();
  car.CycleColorForward();
  EXPECT_EQ(car.playerColorIndex, 2);
  car.CycleColorForward();
  EXPECT_EQ(car.playerColorIndex, 0);
  EXPECT_FALSE(Store().HasKey("car3"));  // not owned: not saved
  EXPECT_EQ(car.CurrentPlayerMenuColor(), engine::Color(1, 128.0f / 255, 128.0f / 255, 1));

  // Without any colours the index has nowhere to go and stays 0, and the player colour falls back
  // to white. An owned car is saved even so.
  car.colors.clear();
  car.menuColors.clear();
  EXPECT_EQ(car.CurrentPlayerColor(), engine::Color::White());
  car.isOwned = true;
  car.CycleColorForward();
  EXPECT_EQ(car.playerColorIndex, 0);
  EXPECT_TRUE(Store().HasKey("car3"));
}

// The four cars differ on purpose: Car1 is owned from the start, Car2 is free from level 2, Car3
// costs 500 gold from level 3, and Car4 has level -1 and is never unlocked by level.
class CatalogueTest : public CarDataTest {
 protected:
  void SetUp() override {
    CarDataTest::SetUp();
    nlohmann::json cars = nlohmann::json::array();
    for (int i = 1; i <= 4; ++i) {
      auto car = CarJson("Car" + std::to_string(i), "car" + std::to_string(i));
      car["unlockLevel"] = i == 4 ? -1 : i;
      car["buyCost"] = {{"gold", i == 2 ? 0 : 500}};
      cars.push_back(car);
    }
    cars[0]["isOwned"] = true;
    cars[0]["isUnlocked"] = true;
    cars[0]["unlockLevel"] = -1;
    DataManager::Install(DataManager::FromFields(data_test::RootFields(
        cars, nlohmann::json::array(), {"Car1", "Car2", "Car3", "Car4"})));
  }
  CarDataManager& Cars() { return DataManager::Instance().carDataManager; }
};

TEST_F(CatalogueTest, UnlocksByLevel) {
  const int saves = store->saves;
  Cars().UnlockCarsByLevel(1);
  EXPECT_FALSE(Cars()[1]->isUnlocked);
  Cars().UnlockCarsByLevel(2);
  // Car2 is free: unlocking buys it, saving once in the buy step.
  EXPECT_TRUE(Cars()[1]->isUnlocked);
  EXPECT_TRUE(Cars()[1]->isOwned);
  EXPECT_TRUE(Cars()[1]->isNew);
  EXPECT_EQ(store->saves, saves + 1);
  EXPECT_FALSE(Cars()[2]->isUnlocked);
  // A level far above 3 unlocks Car3, but its price of 500 keeps it from being bought along the
  // way.
  Cars().UnlockCarsByLevel(40);
  EXPECT_TRUE(Cars()[2]->isUnlocked);
  EXPECT_FALSE(Cars()[2]->isOwned);
  EXPECT_FALSE(Cars()[3]->isUnlocked);  // -1 never unlocks
  // CanAutoUnlock still answers true for a car that is already unlocked.
  EXPECT_TRUE(Cars()[2]->CanAutoUnlock(3));
  EXPECT_FALSE(Cars()[3]->CanAutoUnlock(99));
}

// Choosing among owned cars steps over the others and wraps at both ends: from Car3 forward past
// Car4 to Car1, then backward past Car4 to Car3. ChooseNext and ChoosePrevious ignore ownership
// and stop at Car4 too.
TEST_F(CatalogueTest, OwnedCycling) {
  Cars()[2]->isOwned = true;  // owned: Car1, Car3
  Cars().SetLastChosen(Cars()[2]);
  EXPECT_EQ(engine::Store::Get().GetInt("SavedLastCar"), 2);
  EXPECT_EQ(Cars().ChooseNextOwned(), Cars()[0]);  // wraps, skipping Car4
  EXPECT_EQ(Cars().ChoosePreviousOwned(), Cars()[2]);
  EXPECT_EQ(Cars().ChooseNext(), Cars()[3]);
  EXPECT_EQ(Cars().ChooseNext(), Cars()[0]);
  EXPECT_EQ(Cars().ChoosePrevious(), Cars()[3]);
  EXPECT_EQ(engine::Store::Get().GetInt("SavedLastCar"), 2);  // cycling saves nothing

  for (auto& car : Cars().datas) car->isOwned = false;
  EXPECT_NE(Cars().ChooseNextOwned(), nullptr);  // ends without an owned car
  // With no owned car the search has to give up after going round, or it would never return.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Cars] No owned car to choose"));
}

TEST_F(CatalogueTest, LookUps) {
  EXPECT_EQ(Cars().FindCarByModel(CarModel::Car3), Cars()[2]);
  EXPECT_EQ(Cars().FindCarByModel(CarModel::Car9), nullptr);
  // GetCar counts from 1, unlike the index operator, so 0 and 5 are both outside the four cars.
  EXPECT_EQ(Cars().GetCar(2), Cars()[1]);
  EXPECT_EQ(Cars().GetCar(0), nullptr);
  EXPECT_EQ(Cars().GetCar(5), nullptr);
  EXPECT_EQ(Cars().GetLevelByCarModel(CarModel::Car4), 4);
  EXPECT_EQ(Cars().GetLevelByCarModel(CarModel::Car10), 1);
  CarData stranger;
  Cars().SetLastChosen(&stranger);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Cars] Couldnt find car: "));
  // A car that is not in the catalogue is stored as index 0. The fallback of -1 would show up if
  // nothing had been stored.
  EXPECT_EQ(engine::Store::Get().GetInt("SavedLastCar", -1), 0);
}

// The index is first brought into range and the car found there must then be owned, otherwise the
// first car is chosen. So 17 ends at Car4, which is not owned, and falls back to 0.
TEST_F(CatalogueTest, StoredLastCarIsClampedAndMustBeOwned) {
  const struct {
    int stored;
    bool thirdOwned;
    int chosen;
  } cases[] = {{2, true, 2}, {2, false, 0}, {17, true, 0}, {-3, true, 0}, {3, true, 0}};
  for (const auto& c : cases) {
    engine::Store::Get().SetInt("SavedLastCar", c.stored);
    // The two records differ in the owned flag, the second field. LoadAll reads the cars and the
    // chosen index again, so both are stored before it.
    engine::Store::Get().SetString("car3", c.thirdOwned ? "1;1;1;0;0|0;10;0|0.0|0;0|0.0|0;0;0"
                                                        : "1;0;1;0;0|0;10;0|0.0|0;0|0.0|0;0;0");
    Cars().LoadAll();
    EXPECT_EQ(Cars().LastChosen(), Cars()[c.chosen]) << c.stored;
  }
}

// Running upgrades of all cars share one notification at the latest end, 120 seconds and not 60,
// and repairs get one of their own.
TEST_F(CatalogueTest, QueuesNotificationsOfRunningUpgradesAndRepairs) {
  struct Sink : LocalNotificationSink {
    struct Entry {
      Ticks at;
      std::string title;
    };
    std::vector<Entry> entries;
    void CreateNotification(Ticks at, const std::string& title, const std::string& message) override {
      EXPECT_EQ(message, "You can race now!");
      entries.push_back({at, title});
    }
  } sink;
  LocalNotificationSink::Install(&sink);
  Cars()[0]->dtData.maxSpeed.StartUpgrade();  // 60 s
  Cars()[0]->nitroData.tanks.currLevel = 1;
  Cars()[0]->nitroData.tanks.StartUpgrade();  // 120 s
  Cars()[2]->SetRepairDelay(300);
  Cars().SetNotifs();
  // Stops the test here if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(sink.entries.size(), 2u);
  EXPECT_EQ(sink.entries[0].title, "All your car upgrades have been finished!");
  EXPECT_EQ(sink.entries[0].at, SecondsFromNow(120));
  EXPECT_EQ(sink.entries[1].title, "Your car has been repaired");
  EXPECT_EQ(sink.entries[1].at, SecondsFromNow(300));
  // Quitting queues the same two notifications once more, which makes four.
  Cars().OnApplicationQuit();
  EXPECT_EQ(sink.entries.size(), 4u);
  // The sink is a local variable and was installed by pointer, so it is removed before it goes out
  // of scope.
  LocalNotificationSink::Install(nullptr);
}

}  // namespace
