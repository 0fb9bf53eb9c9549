/*
 * Checks when the reset button appears for a player's car that has come to a stop. The fixture
 * wires a race session, a car with a drivetrain, a HUD and the watcher; tests then set the
 * drivetrain's speed, raise the race start and let time run. The watcher must first be enabled by
 * the delay after the start, and then the car must stand for stoppedTimeToShow before the HUD
 * shows the button. Waits are placed a few frames either side of these limits, so that rounding in
 * the summed frame times does not decide a test.
 */
#include "racing/hud/player_car_reset_watcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "driver_input_test_support.h"
#include "racing/hud/player_hud.h"
#include "racing/session/test_race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/drivetrain.h"

namespace input_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The player's car as the watcher sees it (a hub and a vehicle model without a body, whose
// speed the test sets) and the HUD with its reset button.
class ResetWatcherTest : public DriverInputTest {
 protected:
  // The session exists before the watcher is set up, so its start event is there to listen to. The
  // car gets its drivetrain before watcher->Init, which takes playerDt from it.
  void SetUp() override {
    DriverInputTest::SetUp();
    race = std::make_unique<TestRaceSession>();
    engine::GameObject* carObject = engine::GameObject::Create("Player");
    car = carObject->AddComponent<Car>();
    dt = carObject->AddComponent<Drivetrain>();
    car->dt.Reset(dt);

    engine::GameObject* hudObject = engine::GameObject::Create("HUD");
    hud = hudObject->AddComponent<PlayerHUD>();
    engine::GameObject* button = engine::GameObject::Create("ResetButton");
    button->transform().SetParent(&hudObject->transform(), false);
    // Hidden from the start, so a visible button means that something asked for it.
    button->SetActive(false);
    hud->resetButton.Reset(button);
    hud->Init();

    watcher = engine::GameObject::Create("Watcher")->AddComponent<PlayerCarResetWatcher>();
    watcher->Init(car);
  }

  // Raises the race start and runs past the watcher's delay.
  void StartRaceAndWait() {
    engine::Fire(race->started);
    Seconds(PlayerCarResetWatcher::enableDelay + 2 * kFrame);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // own checks.
    ASSERT_TRUE(watcher->Enabled());
  }
  bool ButtonShown() const { return hud->resetButton->ActiveSelf(); }

  // The fixture owns the session; the objects below belong to the world.
  std::unique_ptr<TestRaceSession> race;
  Car* car = nullptr;
  Drivetrain* dt = nullptr;
  PlayerHUD* hud = nullptr;
  PlayerCarResetWatcher* watcher = nullptr;
};

TEST_F(ResetWatcherTest, IsOffUntilThreeSecondsAfterTheRaceStarts) {
  EXPECT_FALSE(watcher->Enabled());
  EXPECT_EQ(watcher->playerDt.Get(), dt);
  // Standing still from the beginning, so the missing button is due to the watcher being off and
  // not to the speed.
  dt->velo = 0;
  Seconds(2.0f);
  EXPECT_FALSE(ButtonShown()) << "no race yet";
  engine::Fire(race->started);
  Seconds(PlayerCarResetWatcher::enableDelay - 2 * kFrame);
  EXPECT_FALSE(watcher->Enabled());
  EXPECT_FALSE(ButtonShown());
  // Two frames short of the delay plus three more ends one frame past it.
  Seconds(3 * kFrame);
  EXPECT_TRUE(watcher->Enabled());
}

TEST_F(ResetWatcherTest, AnAlmostStillCarGetsTheButtonAfterHalfASecond) {
  // Fast enough that no standing time builds up while the delay runs.
  dt->velo = 20;
  StartRaceAndWait();
  EXPECT_FALSE(ButtonShown());
  // Just under the limit of 5, which the next test shows to count as moving.
  dt->velo = 4.9f;
  Seconds(PlayerCarResetWatcher::stoppedTimeToShow - 3 * kFrame);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(watcher->isShowingResetButton);
  Seconds(4 * kFrame);
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(watcher->isShowingResetButton);
  EXPECT_TRUE(hud->resettableByWatcher);
  Seconds(1.0f);
  EXPECT_TRUE(ButtonShown()) << "it stays while the car stands";
}

TEST_F(ResetWatcherTest, TheButtonGoesTheFrameTheCarMovesAgainEitherWay) {
  // Exactly 5 already counts as moving, and so does rolling backwards at -5. In the second pass
  // the watcher is still enabled, so the race is not started again.
  for (float moving : {5.0f, -5.0f}) {
    dt->velo = 0;
    if (!watcher->Enabled()) StartRaceAndWait();
    Seconds(PlayerCarResetWatcher::stoppedTimeToShow + 2 * kFrame);
    ASSERT_TRUE(ButtonShown()) << moving;
    dt->velo = moving;
    Frames(1);
    EXPECT_FALSE(ButtonShown()) << moving;
    EXPECT_FALSE(hud->resettableByWatcher) << moving;
    // The time starts again from 0, so the next stop has to last the full half second before the
    // button returns.
    EXPECT_EQ(watcher->stoppedTime, 0.0f) << moving;
  }
}

// The HUD keeps the requests of the track and the watcher apart. A moving car withdraws the
// watcher's request alone, so the button stays for the track.
TEST_F(ResetWatcherTest, TheTracksRequestKeepsTheButtonWhenTheCarMoves) {
  StartRaceAndWait();
  hud->ToggleResetButton(true, ResetSourceID::Track);
  dt->velo = 30;
  Frames(2);
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(hud->resettableByWatcher);
}

// The drivetrain sits on the car's object and goes with it. One second is longer than the standing
// time needed, so a watcher still using the old speed would have had time to show the button. Init
// must also accept a null car.
TEST_F(ResetWatcherTest, DoesNothingOnceThePlayersCarIsGone) {
  StartRaceAndWait();
  engine::World::Get().Destroy(&car->gameObject());
  Seconds(1.0f);
  EXPECT_FALSE(ButtonShown());
  watcher->Init(nullptr);
  Seconds(1.0f);
  EXPECT_FALSE(ButtonShown());
}

TEST_F(ResetWatcherTest, ADestroyedWatcherNoLongerListens) {
  engine::World::Get().Destroy(&watcher->gameObject());
  Frames(1);
  engine::Fire(race->started);
  // Long enough for the enabling delay and the standing time together, so a listener left behind
  // would have had time to act or to log an error.
  Seconds(PlayerCarResetWatcher::enableDelay + 1.0f);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace input_test
