/*
 * Drives the car screens with simulated touches and checks that the data objects, the stored
 * records and what is drawn agree after a purchase, repair, repaint or upgrade. Most tests walk
 * through the menu to the car details pane first, which also fills in the map they race on; the
 * garage card and aspect tests set up their own start. Timers move only as frames are run, because
 * the fixture ties the local clock to game time. Tests often change the data directly to reach a
 * state, then refresh the pane or open a window so that the screen catches up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/timer.h"
#include "data/car_data.h"
#include "data/car_data_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/local_clock.h"
#include "data/map_data.h"
#include "data/notification_sink.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_shot_fixture.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/menus/car_details_upgrade_window.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/garage_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/menu_car_showcase.h"
#include "frontend/menus/menu_control.h"
#include "frontend/popups/lock_overlay.h"
#include "frontend/popups/popup.h"
#include "frontend/popups/window.h"
#include "frontend/widgets/car_stat_bar.h"
#include "frontend/widgets/menu_button.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/game_time.h"
#include "racing/hud/race_loader.h"

namespace menu_test {
namespace {

const std::string kPane = "Menu/Panes/CarDetails";
// Built from kPane, so it has to stay below it: constants in one source file are initialised from
// top to bottom.
const std::string kBar = kPane + "/BottomBar";
const std::string kWindow = "Menu/Windows/CarUpgradeWindow";

// Counts the requests for come-back reminders.
class ReminderSink : public LocalNotificationSink {
 public:
  void CreateNotification(Ticks, const std::string&, const std::string&) override {}
  void AskForNotifs() override { ++asked; }
  int asked = 0;
};

// The car screens driven by a finger. The local clock is the test's own, moved on with game
// time, so the cars' timers run as the screens count. With VELMO_MENU_SHOTS naming a folder the
// screens are also drawn there.
class CarScreensTest : public MenuShotTest {
 protected:
  void SetUp() override {
    MenuShotTest::SetUp();
    const Ticks start = LocalClock::FromLocalDate(2026, 6, 1, 12);
    // The source captures the start by value, so it stays valid after SetUp returns. Game time is
    // in seconds and is scaled to ticks: 1.5 seconds of frames put the clock 1.5 * kTicksPerSecond
    // past noon.
    LocalClock::SetSource([start] {
      return start + static_cast<Ticks>(engine::Time::GameTimeDouble() * static_cast<double>(LocalClock::kTicksPerSecond));
    });
    // A fresh profile's starting funds would pay for what the test wants refused.
    ASSERT_TRUE(PlayerData::TrySpendingResources(PlayerData::Gold(), PlayerData::Vip()));
    DrawWhenAsked();
    // The sink is a fixture member and gtest builds a new fixture for each test, so the count of
    // requests starts at zero every time.
    LocalNotificationSink::Install(&reminders);
    cars = &DataManager::Instance().carDataManager;
  }

  // The clock source is cleared after the base teardown, so anything that teardown runs still
  // reads the test's clock.
  void TearDown() override {
    MenuShotTest::TearDown();
    LocalClock::SetSource({});
  }

  // The local clock follows game time.
  static void Run(float seconds) { Seconds(seconds); }

  // Main pane, the first mode, its first map: the car details screen of the race flow.
  void WalkToCarDetails() {
    Tap("Menu/Panes/Main/PlayBar/Play");
    // The chapter pane is tapped through if it comes up; otherwise Play has led straight to the
    // modes and there is nothing to choose.
    if (Menu().GetCurrentPaneType() == PaneType::ChooseChapter) Tap("Menu/Panes/ChooseChapter/List/Chapter0");
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMode);
    TapObject(Menu().gameModePane->displays[0]->gameObject());
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::ChooseMap);
    map = Menu().mapPane->mapDisplays[0]->data;
    // The price and the recommended power are reset before the map is tapped, so the details pane
    // opens without an entry cost or a power demand. A test that wants the weak car warning raises
    // the recommended power after the walk.
    map->costToPlay = Price();
    map->mapAIData.recommendedPower = 0;
    TapObject(Menu().mapPane->mapDisplays[0]->gameObject());
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);
  }

  // Projects the object's world position through the menu camera and taps that screen point, so
  // the touch takes the same route as a player's. It serves objects that are reached by pointer,
  // such as popup buttons and map cards, and waits for the menu to settle.
  void TapObject(engine::GameObject& object) {
    const engine::Vector3 p = MenuCamera().WorldToScreenPoint(object.transform().Position());
    TapAt(engine::Vector2(p.x, p.y));
    Settle();
  }

  CarDetailsPane& Pane() const { return *Menu().carDetailsPane; }
  CarDetailsUpgradeWindow& Window() const { return *Pane().upgradeWindow; }
  MenuCarShowcase& Showcase() const { return *Pane().carShowcase; }
  // The reference is to the car, not to the pane's selection: one taken before CycleTo still means
  // the earlier car afterwards.
  CarData& Shown() const { return *Pane().Car(); }

  // Cycles with the screen's arrow until `car` is shown.
  void CycleTo(const CarData* car) {
    // The count bounds the loop to one round of the cars, so a car that does not turn up ends in
    // the assertion below and not in an endless loop. Going from the third car back to the first
    // relies on the arrow wrapping round.
    for (int i = 0; i < cars->Count() && Pane().Car() != car; ++i) Tap(kPane + "/NextCar");
    ASSERT_EQ(Pane().Car(), car);
  }

  template <typename T>
  static T* Only() {
    // None and several both give null, so a caller's null check also catches a second popup left
    // open.
    const auto found = engine::World::Get().FindObjectsOfType<T>();
    return found.size() == 1 ? found[0] : nullptr;
  }

  // The open spend popup's button.
  void Confirm() {
    SpendPopup* popup = Only<SpendPopup>();
    // ASSERT macros leave with a bare return, which is why the helpers that use them return void.
    ASSERT_NE(popup, nullptr) << "one spend popup is open";
    engine::Transform* button = popup->transform().Find("Confirm");
    ASSERT_NE(button, nullptr);
    TapObject(button->gameObject());
  }

  void CloseFundsPopup() {
    InsufficientFundsPopup* popup = Only<InsufficientFundsPopup>();
    ASSERT_NE(popup, nullptr) << "the insufficient-funds popup answers";
    TapObject(popup->transform().Find("OK")->gameObject());
  }

  // "MM:SS" back to seconds.
  static int SecondsOf(const std::string& text) {
    const size_t colon = text.find(':');
    // Text without a colon, such as "INSTANT", gives -1, which no real countdown can equal.
    // "02:05" gives 2 * 60 + 5 = 125.
    if (colon == std::string::npos) return -1;
    return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
  }

  static std::string Stored(const std::string& key) { return engine::Store::Get().GetString(key); }

  // Compares the store with what the objects would write now, so a change made in memory without a
  // save fails here. The player's record is checked along with the car's because a purchase
  // changes both.
  static void ExpectStored(const CarData& car) {
    EXPECT_EQ(Stored(car.saveKey), car.GetSaveString()) << car.displayName;
    EXPECT_EQ(Stored("Player"), PlayerData::GetSaveString());
  }

  static bool Shown(const std::string& path) {
    // A path that finds no object counts as not shown, the same as an object that is inactive or
    // has an inactive parent.
    engine::GameObject* object = Object(path);
    return object && object->ActiveInHierarchy();
  }

  static std::string Text(const std::string& path) {
    engine::GameObject* object = Object(path);
    auto* text = object ? object->GetComponent<engine::TextMesh>() : nullptr;
    // The placeholder carries the path, so a failed comparison says which text was not found and a
    // missing object does not crash the test.
    return text ? text->text : "<no text at " + path + ">";
  }

  // Both values are read from the bar's material, so the tests check what is drawn and not a
  // number kept beside it. A cutoff of 1 is a full bar.
  static float Cutoff(const CarStatBar& bar) { return bar.bar->Material()->GetFloat("_Cutoff"); }
  static float Highlight(const CarStatBar& bar) { return bar.bar->Material()->GetFloat("_CutoffLength"); }

  // Not owned: the manager belongs to the DataManager singleton. SetUp fills this pointer, while
  // map stays null until WalkToCarDetails has picked one.
  CarDataManager* cars = nullptr;
  MapData* map = nullptr;
  ReminderSink reminders;
};

TEST_F(CarScreensTest, AFingerUnlocksBuysRepairsRepaintsAndUpgradesAsTheDataLayerSays) {
  WalkToCarDetails();
  CarData& first = Shown();
  ASSERT_TRUE(first.IsOwned());
  EXPECT_EQ(Pane().Flow(), CarDetailFlow::Race);
  EXPECT_TRUE(Shown(kBar + "/Play"));
  Shot("car_01_details");

  // Unlock by price: the second car waits for level 3 or 8 VIP, and paying also buys it.
  CarData& second = *(*cars)[1];
  CycleTo(&second);
  EXPECT_TRUE(Shown(kBar + "/Unlock"));
  EXPECT_FALSE(Shown(kBar + "/Play"));
  EXPECT_TRUE(Shown(kPane + "/Lock/Level"));
  // The unlock level is stored from zero and shown from one, so a stored 2 reads "3".
  EXPECT_EQ(Text(kPane + "/Lock/Level/Value"), std::to_string(second.unlockLevel + 1));
  EXPECT_EQ(Text(kBar + "/Price/Caption"), "Unlock for:");
  // SetUp emptied both balances, so this first tap has to be refused. The same button is tapped
  // again once the VIP is there.
  Tap(kBar + "/Unlock");
  CloseFundsPopup();
  EXPECT_FALSE(second.IsUnlocked());
  // The balance is zero here, so the 5 added on top of the price is exactly what must remain after
  // the payment.
  PlayerData::AddVip(second.unlockCost.Vip() + 5);
  Tap(kBar + "/Unlock");
  Confirm();
  EXPECT_TRUE(second.IsUnlocked());
  EXPECT_TRUE(second.IsOwned());
  EXPECT_EQ(PlayerData::Vip(), 5);
  ExpectStored(second);
  EXPECT_TRUE(Pane().IsInShowcaseMode()) << "a new car is shown off";
  EXPECT_TRUE(Showcase().IsNewCarMode());
  EXPECT_TRUE(Shown(kPane + "/NewCar"));
  // The new flag goes while the car is being shown off, and the second ExpectStored proves that
  // clearing it was saved as well.
  Run(6.0f);
  EXPECT_FALSE(second.isNew);
  ExpectStored(second);
  Shot("car_01b_new_car");
  PressBack();
  Settle();
  EXPECT_FALSE(Pane().IsInShowcaseMode()) << "the back key leaves showcase mode first";
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);

  // Buy with gold a car the player's level has unlocked.
  CarData& third = *(*cars)[2];
  // Unlocking through the data leaves the car unlocked but not owned, the one state in which the
  // bar offers Buy.
  third.Unlock();
  CycleTo(&third);
  EXPECT_TRUE(Shown(kBar + "/Buy"));
  EXPECT_EQ(Text(kBar + "/Price/Caption"), "Buy for:");
  Tap(kBar + "/Buy");
  CloseFundsPopup();
  EXPECT_FALSE(third.IsOwned());
  // The 2000 left over pays for the repair further down, which leaves 2000 - 1050 = 950.
  PlayerData::AddGold(third.buyCost.Gold() + 2000);
  Tap(kBar + "/Buy");
  Confirm();
  EXPECT_TRUE(third.IsOwned());
  EXPECT_EQ(PlayerData::Gold(), 2000);
  ExpectStored(third);
  Run(1.5f);
  PressBack();
  Settle();

  // Repair 3 of 10 hit points: 1050 gold and 70 % of the repair minutes, then skip it with VIP.
  CycleTo(&first);
  first.SetRemainingPlayerHitpoints(3);
  // The hit points were changed behind the pane's back, so it must be told to draw the repair
  // offer.
  Pane().Refresh();
  EXPECT_EQ(Text(kBar + "/Price/Caption"), "Repair for:");
  EXPECT_EQ(Text(kBar + "/Price/Amount"), "1 050");
  Tap(kBar + "/Repair");
  Confirm();
  EXPECT_EQ(PlayerData::Gold(), 2000 - 1050);
  EXPECT_TRUE(first.HasRepairDelay());
  EXPECT_EQ(reminders.asked, 1) << "a started repair asks for the reminders";
  // 7 of 10 hit points are missing, so the wait is 0.7 * 180 = 126 seconds. The taps and the
  // settling after them use up game time, hence the tolerance.
  EXPECT_NEAR(first.RepairDelay(), 126, 3) << "70 % of three minutes, less the taps' time";
  ExpectStored(first);
  EXPECT_FALSE(Shown(kBar + "/Play"));
  EXPECT_TRUE(Shown(kBar + "/Skip"));
  EXPECT_EQ(Text(kBar + "/Price/Caption"), "Skip repair:");
  // Finding the prefix at position 0 is a starts-with test. It accepts 2:00 to 2:09, which leaves
  // room for the seconds the taps took from 2:06.
  EXPECT_EQ(Text(kPane + "/Lock/Time/Value").rfind("Repairing: 2:0", 0), 0u) << Text(kPane + "/Lock/Time/Value");
  Shot("car_02_repairing");
  // The balance and the skip price are read before the tap, because the skip changes the balance
  // and ends the repair being priced.
  const int vip = PlayerData::Vip();
  const int skip = first.GetRepairSkipPrice().Vip();
  EXPECT_EQ(skip, 3);
  Tap(kBar + "/Skip");
  Confirm();
  EXPECT_FALSE(first.HasRepairDelay());
  EXPECT_EQ(first.RemainingPlayerHitpoints(), first.hitPoints.CurrentValue());
  EXPECT_EQ(PlayerData::Vip(), vip - skip);
  ExpectStored(first);
  EXPECT_TRUE(Shown(kBar + "/Play"));

  // Repaint: the next colour, stored, and the showcase's car takes its menu colour.
  const int colour = first.playerColorIndex;
  Tap(kBar + "/Respray");
  // The index wraps: with four colours, index 3 goes back to 0.
  EXPECT_EQ(first.playerColorIndex, (colour + 1) % static_cast<int>(first.colors.size()));
  ExpectStored(first);
  ASSERT_NE(Showcase().CurrentCar(), nullptr);
  EXPECT_EQ(Showcase().CurrentCar()->CurrentColor(), first.CurrentPlayerMenuColor());

  // An upgrade: bought with gold, its countdown ticks, and VIP skips the rest.
  PlayerData::AddGold(5000);
  PlayerData::AddVip(20);
  Tap(kBar + "/Upgrades");
  ASSERT_TRUE(Window().IsActive());
  Shot("car_03_upgrade_window");
  DataProperty& accel = first.dtData.accelTime;
  const int level = accel.currLevel;
  // These describe the level after the current one, so they are read before the upgrade starts;
  // once it completes they would describe the level after that.
  const int cost = accel.NextCost(), delay = accel.NextDelay(), skipCost = accel.NextSkipCost();
  // The countdown has to outlast the two seconds run below, or the upgrade would finish by itself
  // and leave nothing to skip.
  ASSERT_GT(delay, 2);
  const int gold = PlayerData::Gold();
  Tap(kWindow + "/Acceleration/Button");
  Confirm();
  EXPECT_TRUE(accel.IsUpgrading());
  EXPECT_EQ(reminders.asked, 2) << "so does a started upgrade";
  EXPECT_EQ(PlayerData::Gold(), gold - cost);
  ExpectStored(first);
  // The first reading may be up to two seconds short of the full delay, because confirming the
  // purchase takes game time. The next check is relative to this reading, so that lag does not
  // matter there.
  const int shown = SecondsOf(Text(kWindow + "/Acceleration/Time/Value"));
  EXPECT_LE(shown, delay);
  EXPECT_GE(shown, delay - 2) << "the countdown started from the upgrade's time";
  Run(2.0f);
  EXPECT_EQ(SecondsOf(Text(kWindow + "/Acceleration/Time/Value")), shown - 2) << "a second a second";
  EXPECT_EQ(Text(kWindow + "/Acceleration/Price/Value"), std::to_string(skipCost));
  Shot("car_04_upgrading");
  const int vipBefore = PlayerData::Vip();
  // The same button now skips the wait for VIP, as the upgrade is running. The level rises when
  // the upgrade completes, not when it is paid for.
  Tap(kWindow + "/Acceleration/Button");
  Confirm();
  EXPECT_FALSE(accel.IsUpgrading());
  EXPECT_EQ(accel.currLevel, level + 1);
  EXPECT_EQ(PlayerData::Vip(), vipBefore - skipCost);
  ExpectStored(first);

  Tap(kWindow + "/Close");
  EXPECT_FALSE(Window().IsActive());
  EXPECT_TRUE(Shown(kPane + "/SideArrows"));
}

TEST_F(CarScreensTest, AnUpgradeFinishesByItselfWhenItsTimerRunsOut) {
  WalkToCarDetails();
  CarData& car = Shown();
  PlayerData::AddGold(5000);
  Tap(kBar + "/Upgrades");
  DataProperty& tanks = car.nitroData.tanks;
  const int level = tanks.currLevel;
  // Read before the purchase, since afterwards the next delay belongs to a higher level.
  const int delay = tanks.NextDelay();
  Tap(kWindow + "/NitroAmount/Button");
  Confirm();
  ASSERT_TRUE(tanks.IsUpgrading());
  Tap(kWindow + "/Close");
  EXPECT_EQ(Text(kPane + "/Lock/Time/Value").rfind("Upgrading: ", 0), 0u) << "the banner counts the upgrade";
  Tap(kBar + "/Upgrades");
  // The margin covers the tick on which the timer ends. Time already spent on the taps above
  // counts towards the delay too.
  Run(static_cast<float>(delay) + 1.5f);
  EXPECT_FALSE(tanks.IsUpgrading());
  EXPECT_EQ(tanks.currLevel, level + 1);
  // The row has moved on to the level after the one just reached: a zero delay reads INSTANT,
  // another is formatted as a time. A stat that has reached its top has no next delay to compare
  // with.
  EXPECT_EQ(Text(kWindow + "/NitroAmount/Time/Value"),
            tanks.HasNextLevel() ? (tanks.NextDelay() == 0 ? "INSTANT" : Timer::FormatSeconds(static_cast<float>(tanks.NextDelay())))
                                 : Text(kWindow + "/NitroAmount/Time/Value"));
}

TEST_F(CarScreensTest, AWeakCarGetsTheWarningWindowAndRacesWithPlayAnyway) {
  WalkToCarDetails();
  CarData& car = Shown();
  // One point above the car's power is the smallest shortfall that brings up the warning.
  map->mapAIData.recommendedPower = car.GetCurrentPower() + 1;
  Tap(kBar + "/Play");
  EXPECT_FALSE(RaceData::current);
  ASSERT_TRUE(Pane().insufficientPowerWindow->IsActive());
  EXPECT_EQ(Pane().InsufficientPowerRequired(), car.GetCurrentPower() + 1);
  EXPECT_EQ(Text("Menu/Windows/InsufficientPowerWindow/Required/Value"), std::to_string(car.GetCurrentPower() + 1));
  // The button depends on whether upgrades could close the gap. With a power of 100 and 101
  // required, a maximum of 100 gives "Buy" and a maximum of 140 gives "Tuning".
  EXPECT_EQ(Text("Menu/Windows/InsufficientPowerWindow/Confirm/Label"),
            car.GetMaxPower() < car.GetCurrentPower() + 1 ? "Buy" : "Tuning");
  Shot("car_05_insufficient_power");
  EXPECT_FALSE(Pane().CanHide()) << "the window holds the pane";
  Tap("Menu/Windows/InsufficientPowerWindow/PlayAnyway");
  ASSERT_TRUE(RaceData::current) << "play anyway races the weak car";
  EXPECT_EQ(RaceData::current->map, map);
  EXPECT_TRUE(RaceLoader::instance);
}

TEST_F(CarScreensTest, TheInsufficientPowerWindowSendsToAStrongerCarOrToTuning) {
  WalkToCarDetails();
  CarData& car = Shown();
  Pane().ShowInsufficientPowerWindow(car.GetMaxPower() + 1);
  EXPECT_EQ(Text("Menu/Windows/InsufficientPowerWindow/Confirm/Label"), "Buy");
  EXPECT_EQ(Text("Menu/Windows/InsufficientPowerWindow/Body"), "You need car\nwith more power!");
  Tap("Menu/Windows/InsufficientPowerWindow/Confirm");
  EXPECT_FALSE(Pane().insufficientPowerWindow->IsActive());
  ASSERT_NE(Pane().Car(), &car);
  // The window moves the pane on to a car whose maximum is above the required power. That only
  // changes what is shown, so the controller's chosen car is still the first one.
  EXPECT_GT(Pane().Car()->GetMaxPower(), car.GetMaxPower() + 1);
  EXPECT_EQ(Menu().chosenCar, &car) << "the controller's choice stays";

  CycleTo(&car);
  // The boundary case: a requirement equal to the car's own maximum can still be reached by
  // tuning.
  Pane().ShowInsufficientPowerWindow(car.GetMaxPower());
  EXPECT_EQ(Text("Menu/Windows/InsufficientPowerWindow/Confirm/Label"), "Tuning");
  Tap("Menu/Windows/InsufficientPowerWindow/Confirm");
  EXPECT_TRUE(Window().IsActive()) << "a car that can reach the power opens the upgrade window";
  // The back key closes the upgrade window before the pane may go.
  PressBack();
  Settle();
  EXPECT_FALSE(Window().IsActive());
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);
}

TEST_F(CarScreensTest, ASpendThatFailsAtConfirmationChangesAndStoresNothing) {
  WalkToCarDetails();
  CarData& third = *(*cars)[2];
  third.Unlock();
  CycleTo(&third);
  PlayerData::AddGold(third.buyCost.Gold());
  Tap(kBar + "/Buy");
  ASSERT_NE(Only<SpendPopup>(), nullptr);
  // The gold goes elsewhere while the popup is open.
  ASSERT_TRUE(PlayerData::TrySpendingResources(1, 0));
  // The snapshots are taken after the one gold is spent, so any difference found later comes from
  // the failed confirmation itself.
  const std::string carRecord = Stored(third.saveKey), player = Stored("Player");
  Confirm();
  EXPECT_FALSE(third.IsOwned());
  EXPECT_EQ(Stored(third.saveKey), carRecord);
  EXPECT_EQ(Stored("Player"), player);
  EXPECT_EQ(PlayerData::Gold(), third.buyCost.Gold() - 1);

  // The same for a repair and an upgrade.
  CarData& first = *(*cars)[0];
  CycleTo(&first);
  first.SetRemainingPlayerHitpoints(5);
  Pane().Refresh();
  PlayerData::AddGold(first.GetRepairPrice().Gold());
  Tap(kBar + "/Repair");
  // The whole balance goes while the repair popup is open, so the price that was affordable at the
  // tap is not at the confirmation.
  ASSERT_TRUE(PlayerData::TrySpendingResources(PlayerData::Gold(), 0));
  const std::string before = Stored(first.saveKey);
  Confirm();
  EXPECT_FALSE(first.HasRepairDelay());
  EXPECT_EQ(Stored(first.saveKey), before);

  // The balance is zero after the repair case, so this is exactly the upgrade's cost and the one
  // gold spent below leaves it one short.
  PlayerData::AddGold(first.dtData.maxSpeed.NextCost());
  Tap(kBar + "/Upgrades");
  Tap(kWindow + "/MaxSpeed/Button");
  ASSERT_TRUE(PlayerData::TrySpendingResources(1, 0));
  const std::string beforeUpgrade = Stored(first.saveKey), playerBefore = Stored("Player");
  Confirm();
  EXPECT_FALSE(first.dtData.maxSpeed.IsUpgrading());
  EXPECT_EQ(Stored(first.saveKey), beforeUpgrade);
  EXPECT_EQ(Stored("Player"), playerBefore);
}

TEST_F(CarScreensTest, NoRaceStartsInACarThatIsNotOwnedOrInRepairWhateverTheButtonsShow) {
  WalkToCarDetails();
  CarData& first = Shown();
  first.SetRemainingPlayerHitpoints(0);  // wrecked: the free repair starts
  ASSERT_TRUE(first.HasRepairDelay());
  Pane().Refresh();
  EXPECT_FALSE(Shown(kBar + "/Play"));
  // The Play button is hidden, so these calls go round it and reach the three ways to start a race
  // directly. Each must refuse by itself and log the line counted below, hence 3.
  Pane().PlayAction();
  Pane().PlayAnywayAction();
  Menu().CarPicked(&first, true);
  EXPECT_FALSE(RaceData::current);
  int refusals = 0;
  for (const auto& line : log.Lines()) refusals += line.text == "[CarDetails] Starting with invalid car!" ? 1 : 0;
  EXPECT_EQ(refusals, 3);

  CarData& second = *(*cars)[1];
  // The second car covers the other reason to refuse: nothing needs repair, but the player does
  // not own it.
  ASSERT_FALSE(second.IsOwned());
  CycleTo(&second);
  Pane().ChooseCurrentCarAndContinue(true);
  Menu().CarPicked(&second, true);
  EXPECT_FALSE(RaceData::current);
  EXPECT_FALSE(RaceLoader::instance);
}

TEST_F(CarScreensTest, StatBarsAtTheTopLevelOrStoredAboveTheTableAreFullAndOfferNoUpgrade) {
  WalkToCarDetails();
  CarData& car = Shown();
  DataProperty& speed = car.dtData.maxSpeed;
  DataProperty& hp = car.hitPoints;
  struct Case {
    const char* name;
    int level;
  };
  // Levels are counted from zero. With a table of 6 levels the cases are 5, the last entry, and 9,
  // which has no entry at all.
  for (const Case& c : {Case{"top level", speed.LevelCount() - 1}, Case{"above the table", speed.LevelCount() + 3}}) {
    SCOPED_TRACE(c.name);
    speed.currLevel = c.level;
    // The hit points borrow a level worked out from the speed table, so a full bar here needs a
    // hit point table that is no longer than that one.
    hp.currLevel = c.level;
    Pane().Refresh();
    EXPECT_FLOAT_EQ(Cutoff(*Pane().maxSpeedBar), 1.0f);
    EXPECT_FLOAT_EQ(Highlight(*Pane().maxSpeedBar), 0.0f);
    EXPECT_FLOAT_EQ(Cutoff(*Pane().hitPointsBar), 1.0f);
    Window().Show(&car);
    CarDetailsUpgradeGroup& group = *Window().maxSpeedGroup;
    EXPECT_FLOAT_EQ(Cutoff(*group.currentStatBar), 1.0f);
    EXPECT_FLOAT_EQ(Cutoff(*group.nextUpgradeStatBar), 1.0f);
    EXPECT_EQ(Text(kWindow + "/MaxSpeed/Next/Value"), "Max");
    EXPECT_EQ(Text(kWindow + "/MaxSpeed/Power"), "MAX");
    EXPECT_FALSE(group.button->gameObject().ActiveSelf()) << "no upgrade offered";
    EXPECT_FALSE(Shown(kWindow + "/MaxSpeed/Price"));
    EXPECT_FALSE(Window().hitPointsGroup->button->gameObject().ActiveSelf());
    Window().Hide();
  }

  // A stat with a single level has nothing to climb either: full, not empty.
  speed.currLevel = 0;
  // The tables run in parallel with one entry per level, so all four are cut to a single entry
  // together. The level was set to 0 first, the one index that remains valid.
  speed.levelValues = {speed.levelValues[0]};
  speed.levelCosts = {0};
  speed.levelUpgradeTimes = {0};
  speed.levelPower = {speed.levelPower[0]};
  Pane().Refresh();
  EXPECT_FLOAT_EQ(Cutoff(*Pane().maxSpeedBar), 1.0f);

  // A stored stat with a level above the table is read at the top level, and drawn full.
  DataProperty& accel = car.dtData.accelTime;
  std::string error;
  // Unlike the levels assigned directly above, this one goes through Load, which clamps it: with 6
  // levels the text is "11|0" and the level becomes 5.
  ASSERT_TRUE(accel.Load(std::to_string(accel.LevelCount() + 5) + "|0", error, "test"));
  EXPECT_EQ(accel.currLevel, accel.LevelCount() - 1);
  Pane().Refresh();
  EXPECT_FLOAT_EQ(Cutoff(*Pane().accelerationBar), 1.0f);
}

TEST_F(CarScreensTest, AGroupCountsARunningUpgradeDownASecondApartAndRefreshesAtItsEnd) {
  WalkToCarDetails();
  CarData& car = Shown();
  DataProperty& speed = car.nitroData.maxSpeed;
  ASSERT_TRUE(speed.HasNextLevel());
  // The delay is kept at the index of the level being climbed to, so the entry is currLevel + 1.
  // The HasNextLevel check above makes sure it exists, and the time must be in place before the
  // upgrade starts.
  speed.levelUpgradeTimes[static_cast<size_t>(speed.currLevel + 1)] = 3;
  speed.StartUpgrade();
  // Starting an upgrade leaves the level alone, so reading it after the start still gives the old
  // one.
  const int level = speed.currLevel;
  EXPECT_EQ(speed.UpgradeSecondsLeft(), 3);
  Window().Show(&car);
  const std::string time = kWindow + "/NitroSpeed/Time/Value";
  EXPECT_EQ(Text(time), Timer::FormatSeconds(3.0f));
  Run(1.0f);
  EXPECT_EQ(Text(time), Timer::FormatSeconds(2.0f));
  Run(1.0f);
  EXPECT_EQ(Text(time), Timer::FormatSeconds(1.0f));
  EXPECT_TRUE(speed.IsUpgrading());
  // The third second ends the upgrade. Nothing calls the stat directly, so the open window's own
  // counting has to bring it to its end.
  Run(1.0f);
  EXPECT_FALSE(speed.IsUpgrading());
  EXPECT_EQ(speed.currLevel, level + 1);
}

TEST_F(CarScreensTest, TheShowcaseDrawsTheChosenCarSpinsUnderAFingerAndSwapsModels) {
  WalkToCarDetails();
  CarData& car = Shown();
  MenuCarShowcase& showcase = Showcase();
  ASSERT_TRUE(showcase.gameObject().ActiveInHierarchy());
  EXPECT_EQ(showcase.CurrentState(), MenuCarShowcase::State::Idle) << "the slide-in has ended";
  EXPECT_FLOAT_EQ(showcase.cam->rect.x, 0.0f);
  ASSERT_NE(showcase.CurrentCar(), nullptr);
  EXPECT_EQ(showcase.CurrentCar()->model, car.model);
  EXPECT_TRUE(showcase.CurrentCar()->gameObject().ActiveSelf());
  EXPECT_EQ(showcase.CurrentCar()->CurrentColor(), car.CurrentPlayerMenuColor());

  // A short tap on the stage enters showcase mode: the close-up after the fade.
  const engine::Vector2 stage = ScreenOf(MenuCamera(), kPane + "/Rotator");
  TapAt(stage);
  Settle();
  EXPECT_TRUE(Pane().IsInShowcaseMode());
  EXPECT_TRUE(showcase.IsShowcaseMode());
  EXPECT_FLOAT_EQ(showcase.cam->fieldOfView, MenuCarShowcase::showcaseFov);
  Shot("car_06_showcase_mode");

  // A drag spins the car; it is not a tap.
  const float yaw = showcase.CarYaw();
  Script().TouchDown(0, stage);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    // Offsets are measured from the starting point, so the finger goes 20 pixels left a frame and
    // 200 in all. Running a frame after each move makes it a drag and not one jump.
    Script().TouchMove(0, stage + engine::Vector2(-20.0f * static_cast<float>(i), 0.0f));
    Frames(1);
  }
  Script().TouchUp(0);
  Frames(30);
  // DeltaAngle takes the shorter way round, so passing 360 degrees does not distort the result,
  // and the absolute value leaves the direction of the spin open.
  EXPECT_GT(std::abs(engine::math::DeltaAngle(yaw, showcase.CarYaw())), 20.0f) << "the finger spins the car";
  EXPECT_TRUE(Pane().IsInShowcaseMode()) << "a drag does not toggle";

  // A long press does not toggle either; a short tap leaves.
  Script().TouchDown(0, stage);
  Seconds(0.6f);
  Script().TouchUp(0);
  Frames(1);
  Settle();
  EXPECT_TRUE(Pane().IsInShowcaseMode());
  TapAt(stage);
  Settle();
  EXPECT_FALSE(Pane().IsInShowcaseMode());
  EXPECT_FLOAT_EQ(showcase.cam->fieldOfView, MenuCarShowcase::normalFov);

  // The next car swaps the model.
  MenuCar* before = showcase.CurrentCar();
  Tap(kPane + "/NextCar");
  ASSERT_NE(showcase.CurrentCar(), before);
  EXPECT_EQ(showcase.CurrentCar()->model, Shown().model);
  // The old model is switched off and not destroyed, so the pointer taken before the swap can
  // still be asked.
  EXPECT_FALSE(before->gameObject().ActiveSelf());
  Shot("car_07_next_car");

  // The showcase has no model for this value, so it logs that and falls back to its first car.
  showcase.ShowCar(CarModel::Test);
  EXPECT_TRUE(log.Contains("[CarShowcase] No car: Test"));
  EXPECT_EQ(showcase.CurrentCar(), showcase.cars[0].Get());

  // Leaving the screen slides the stage out.
  PressBack();
  Settle();
  EXPECT_NE(Menu().GetCurrentPaneType(), PaneType::CarDetails);
  EXPECT_FALSE(showcase.gameObject().ActiveSelf());
}

TEST_F(CarScreensTest, AfterShowcaseModeTheCarTurnsBackAndTheIdleSpinResumes) {
  WalkToCarDetails();
  MenuCarShowcase& showcase = Showcase();
  Pane().ToggleShowcaseMode(true, false);
  Settle();
  // Showcase mode turns the car to a fixed yaw of 96 degrees, which gives the turn back a known
  // starting point.
  EXPECT_FLOAT_EQ(showcase.CarYaw(), 96.0f);
  Pane().ToggleShowcaseMode(false, false);
  Seconds(3.0f);
  const float yaw = showcase.CarYaw();
  // The idle spin adds about 2 degrees a second, at most some 6 in the three seconds run, so 8
  // leaves room for it but not for a car still turning back.
  EXPECT_LT(std::abs(engine::math::DeltaAngle(yaw, 0.0f)), 8.0f) << "back near 0 and spinning slowly";
  Seconds(1.0f);
  EXPECT_NEAR(engine::math::DeltaAngle(yaw, showcase.CarYaw()), 2.0f, 0.2f);
}

TEST_F(CarScreensTest, AGarageCardLocksWhileAnUpgradeOrRepairRunsAndOpensTheGarageFlow) {
  CarData& car = *(*cars)[0];
  DataProperty& speed = car.dtData.maxSpeed;
  ASSERT_TRUE(speed.HasNextLevel());
  // A short delay of 5 seconds keeps the test quick. It is set before StartUpgrade, at the index
  // of the next level.
  speed.levelUpgradeTimes[static_cast<size_t>(speed.currLevel + 1)] = 5;
  speed.StartUpgrade();
  GarageCarDisplay* card = GarageCarDisplay::Create();
  ASSERT_NE(card, nullptr);
  card->Load(&car, nullptr);
  EXPECT_FALSE(card->CanBeChosen());
  EXPECT_EQ(card->Status(), GarageCarDisplay::CarReadyStatus::NotReady);
  ASSERT_TRUE(card->lockOverlay);
  EXPECT_TRUE(card->lockOverlay->gameObject().ActiveSelf());
  EXPECT_EQ(card->lockOverlay->label->text, "Upgrading");
  EXPECT_EQ(card->hitPointDisplay->text, "10/10");
  // Pressing a locked card must be refused with a log line, while the same call further down, on a
  // ready card, opens the details screen.
  card->PressedAction();
  EXPECT_TRUE(log.Contains("[CarDisplay] Car cant be chosen: "));
  // No Refresh is called here: the card has to notice the end of the upgrade and drop its lock
  // overlay by itself.
  Run(5.5f);
  EXPECT_FALSE(speed.IsUpgrading()) << "the card refreshed itself as the upgrade ended";
  EXPECT_TRUE(card->CanBeChosen());
  EXPECT_EQ(card->Status(), GarageCarDisplay::CarReadyStatus::Ready);
  EXPECT_FALSE(card->lockOverlay->gameObject().ActiveSelf());

  // The repair icon starts a repair without payment.
  car.SetRemainingPlayerHitpoints(5);
  const int gold = PlayerData::Gold();
  card->RepairAction();
  EXPECT_TRUE(car.HasRepairDelay());
  EXPECT_EQ(PlayerData::Gold(), gold);
  EXPECT_EQ(card->lockOverlay->label->text, "Repairing");
  // The repair is ended through the data, so that the last part starts from a card that can be
  // chosen.
  car.FinishRepair();
  card->Refresh();

  // A chosen card opens the car details screen in the garage flow, without a play button.
  card->PressedAction();
  Settle();
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::CarDetails);
  EXPECT_EQ(Pane().Flow(), CarDetailFlow::Garage);
  EXPECT_FALSE(Shown(kBar + "/Play"));
  EXPECT_TRUE(Shown(kBar + "/Upgrades"));
}

// Built on the plainer fixture because its test picks the screen size first and then loads the
// menu scene itself, once per size.
class CarShowcaseAspectTest : public FrontendTest {};

TEST_F(CarShowcaseAspectTest, TheStageShrinksOnScreensNarrowerThanSixteenByNine) {
  struct Case {
    int width, height;
    float scale;
  };
  ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  // 1280 x 720 is exactly 16:9 and keeps full size. 1024 x 768 has three quarters of that width
  // for its height, yet the stage shrinks only to 0.825.
  for (const Case& c : {Case{1280, 720, 1.0f}, Case{1024, 768, 0.825f}}) {
    SCOPED_TRACE(c.width);
    SetScreen(c.width, c.height);
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
    Frames(1);
    engine::GameObject* rotator = Object("CarShowcase/Rotator");
    ASSERT_NE(rotator, nullptr);
    // The showcase component sits on the rotator's parent. Init is called by hand, after the
    // screen size is set, so that the scale is worked out for this case.
    rotator->transform().Parent()->gameObject().GetComponent<MenuCarShowcase>()->Init();
    EXPECT_NEAR(rotator->transform().LocalScale().x, c.scale, 1e-4f);
  }
}

}  // namespace
}  // namespace menu_test
