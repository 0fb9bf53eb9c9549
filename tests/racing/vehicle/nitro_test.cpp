/*
 * Checks the nitro tank and its burn on a car standing on flat track, and two piecewise linear
 * factor lookups. The tank is kept in whole physics steps: LoadParams turns seconds per tank into
 * ticks, refills add ticks up to the capacity, and a burning step takes one. The request sits in
 * the car's input and is acted on during a step, so tests set it first and then call Steps; only
 * the flame test calls Toggle directly.
 */
#include "platform/render/particle_system.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/speed_calc_helper.h"
#include "support/log_capture.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

class NitroTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Ground();
    car = SpawnCar();
    // A few steps let the car settle before a test reads or changes anything.
    Steps(5);
  }
  Nitro& nitro() { return *car->nitro; }
  Car* car = nullptr;
};

TEST_F(NitroTest, TankCapacityIsCountedInPhysicsSteps) {
  struct Case {
    float timePerTank;
    int tanks;
    int ticksPerTank;
  };
  // At 0.02 s a step, 5 s is 250 ticks and 2.55 s is 127.5, cut to 127. A tank shorter than one
  // step or of negative time holds 0 ticks, and a negative tank count gives a capacity of 0.
  const Case cases[] = {{5.0f, 4, 250}, {2.55f, 2, 127}, {0.01f, 3, 0}, {-1.0f, 2, 0}, {5.0f, -1, 250}};
  for (const Case& c : cases) {
    nitro().LoadParams({50.0f, c.tanks, c.timePerTank});
    EXPECT_EQ(nitro().ticksPerTank, c.ticksPerTank) << c.timePerTank;
    EXPECT_EQ(nitro().maxTicks, std::max(c.tanks, 0) * c.ticksPerTank);
    EXPECT_EQ(nitro().ticks, nitro().maxTicks);
  }
}

TEST_F(NitroTest, TimeLeftCountsWholeTanks) {
  nitro().LoadParams({50.0f, 4, 5.0f});
  EXPECT_EQ(nitro().maxTicks, 1000);
  // 999 / 250 leaves 3 whole tanks, so the time left is 3 * 5 = 15 s, while the debug text shows
  // all ticks as 999 * 0.02 = 19.98 s.
  nitro().ticks = 999;
  EXPECT_FLOAT_EQ(nitro().TimeLeft(), 15.0f);
  EXPECT_FLOAT_EQ(nitro().FillPercent(), 0.999f);
  EXPECT_EQ(nitro().GetDebugString(), "3/19.98");
  // 0.01 s rounds down to 0 ticks per tank, a value the tank count cannot be divided by.
  nitro().LoadParams({50.0f, 4, 0.01f});
  EXPECT_EQ(nitro().TimeLeft(), 0.0f);
  EXPECT_EQ(nitro().GetDebugString(), "Not init'd");
}

TEST_F(NitroTest, RefillsNeverPassTheCapacity) {
  nitro().LoadParams({50.0f, 2, 5.0f});
  nitro().RefillTanks(1);
  EXPECT_EQ(nitro().ticks, 500) << "a pickup on a full tank changes nothing";
  // From 100, one tank adds 250, one second adds 50, and half the capacity adds 250. That last sum
  // would be 650, so it stops at 500.
  nitro().ticks = 100;
  car->RefillNitro(1);
  EXPECT_EQ(nitro().ticks, 350);
  nitro().RefillTime(1.0f);
  EXPECT_EQ(nitro().ticks, 400);
  nitro().RefillPerc(0.5f);
  EXPECT_EQ(nitro().ticks, 500);
}

TEST_F(NitroTest, OneTankBurnsForItsTicksThenPutsItselfOut) {
  nitro().LoadParams({50.0f, 1, 5.0f});
  Input(*car).nitro = true;
  Steps(1);
  ASSERT_TRUE(nitro().on);
  // The first parameter, 50, is added to the limit of 300 while nitro burns.
  EXPECT_FLOAT_EQ(car->dt->currentSpeedLimit, 350.0f);
  EXPECT_EQ(nitro().ticks, 249) << "the step that lights it burns its first tick";
  Steps(248);
  EXPECT_TRUE(nitro().on);
  EXPECT_EQ(nitro().ticks, 1);
  Steps(1);
  EXPECT_FALSE(nitro().on) << "the tick that reaches 0 turns it off in the same step";
  EXPECT_EQ(nitro().ticks, 0);
  EXPECT_FALSE(Input(*car).nitro) << "the request is cleared";
  EXPECT_FLOAT_EQ(car->dt->currentSpeedLimit, 300.0f);
  Input(*car).nitro = true;
  Steps(1);
  EXPECT_FALSE(nitro().on);
  EXPECT_FALSE(Input(*car).nitro) << "an empty tank clears the request";
}

TEST_F(NitroTest, ReleasingTheRequestPutsNitroOut) {
  Input(*car).nitro = true;
  Steps(10);
  ASSERT_TRUE(nitro().on);
  Input(*car).nitro = false;
  Steps(1);
  EXPECT_FALSE(nitro().on);
  // Ten steps burned ten ticks; the step that sees the release burns none.
  EXPECT_EQ(nitro().ticks, nitro().maxTicks - 10);
}

TEST_F(NitroTest, NitroDoublesTheThrottlePush) {
  Input(*car).throttle = 1;
  StepProbe* probe = Probe(*car);
  // Rolling forward first: a car at rest may creep backwards by a hair, and a push from behind
  // its zero is four times as strong.
  Steps(1);
  const float rolling = probe->written.back().z;
  ASSERT_GT(rolling, 0.0f);
  Steps(1);
  const float plain = probe->written.back().z - rolling;
  const float start = probe->written.back().z;
  Input(*car).nitro = true;
  Steps(1);
  // Both gains cover one step of equal length, so twice the gain in speed means twice the push.
  EXPECT_NEAR(probe->written.back().z - start, 2 * plain, 0.02f);
}

TEST_F(NitroTest, FlamesAndEmbersShowOnlyWhileNitroBurns) {
  auto* flame = car->gameObject().transform().Find("Nitro/FlameL");
  ASSERT_NE(flame, nullptr);
  ASSERT_EQ(nitro().particles.size(), 2u) << "one ember stream per exhaust";
  const auto playing = [this] {
    int count = 0;
    // An empty entry counts as not playing.
    for (const auto& system : nitro().particles) count += system && system->IsPlaying() ? 1 : 0;
    return count;
  };
  EXPECT_FALSE(flame->gameObject().ActiveSelf());
  EXPECT_EQ(playing(), 0);
  nitro().Toggle(true);
  EXPECT_TRUE(flame->gameObject().ActiveSelf());
  EXPECT_EQ(playing(), 2);
  nitro().Toggle(false);
  EXPECT_FALSE(flame->gameObject().ActiveSelf());
  EXPECT_EQ(playing(), 0);
}

TEST(SpeedCalcHelperTest, LooksFactorsUpPiecewiseLinearly) {
  testing_support::LogCapture log;
  // 55 lies midway between two table entries, so the result is their mean.
  EXPECT_NEAR(SpeedCalcHelper::GetSpeedLimitFactor(55.0f), (0.4032258f + 0.50403225f) / 2, 1e-6f);
  EXPECT_FALSE(log.Contains("Not extrapolating"));
  // Beyond the last entry the end value is returned and a message is logged.
  EXPECT_FLOAT_EQ(SpeedCalcHelper::GetSpeedLimitFactor(125.0f), 1.532258f);
  EXPECT_TRUE(log.Contains("Not extrapolating"));
  // Without clearing, the message logged for 125 would satisfy the next check.
  log.Clear();
  EXPECT_FLOAT_EQ(SpeedCalcHelper::GetAdjustmentFactor(0.1f), 4.0f);
  EXPECT_TRUE(log.Contains("Not extrapolating"));
  EXPECT_FLOAT_EQ(SpeedCalcHelper::GetAdjustmentFactor(3.0f), 0.81f);
  EXPECT_NEAR(SpeedCalcHelper::GetAdjustmentFactor(0.45f), 3.0f, 1e-5f);
}

}  // namespace
}  // namespace vehicle_test
