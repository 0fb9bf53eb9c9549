/*
 * Tests the float helpers through a table that pairs a small lambda with the value it has to give,
 * and each row runs as its own named test. SmoothDamp and Approximately have separate tests, since
 * one carries a velocity from call to call and the other gives a bool. The rows lean on the edges:
 * t outside 0 to 1, empty and reversed ranges, and angles across the 0/360 seam.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/math/vector_math.h"

namespace {

namespace math = engine::math;

// Holds a callable, not a finished result, so the helper runs inside the test body and not while
// the suite is being registered.
struct ScalarCase {
  std::string name;
  std::function<float()> compute;
  float expected;
  // gtest finds this by argument-dependent lookup and prints the row's name where it would
  // otherwise dump the bytes of the struct.
  friend void PrintTo(const ScalarCase& c, std::ostream* os) { *os << c.name; }
};

class ScalarHelperTest : public testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarHelperTest, GivesTheExpectedValue) {
  EXPECT_NEAR(GetParam().expected, GetParam().compute(), 1e-5f);
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<ScalarCase>& info) { return info.param.name; }

// Reversed range: (12.5 - 20) / (10 - 20) = 0.75, while an empty range gives 0 instead of 0/0.
// LerpAngle does not wrap its result: 350 plus half of the 20-degree difference is 360, not 0.
INSTANTIATE_TEST_SUITE_P(
    Helpers, ScalarHelperTest,
    testing::Values(
        ScalarCase{"Clamp01Below", [] { return math::Clamp01(-0.5f); }, 0.0f},
        ScalarCase{"Clamp01Above", [] { return math::Clamp01(1.5f); }, 1.0f},
        ScalarCase{"Clamp01Inside", [] { return math::Clamp01(0.25f); }, 0.25f},
        ScalarCase{"LerpMiddle", [] { return math::Lerp(2.0f, 4.0f, 0.5f); }, 3.0f},
        ScalarCase{"LerpClampsT", [] { return math::Lerp(2.0f, 4.0f, 3.0f); }, 4.0f},
        ScalarCase{"LerpClampsNegativeT", [] { return math::Lerp(2.0f, 4.0f, -1.0f); }, 2.0f},
        ScalarCase{"LerpUnclampedExtrapolates", [] { return math::LerpUnclamped(2.0f, 4.0f, 2.0f); }, 6.0f},
        ScalarCase{"InverseLerpMiddle", [] { return math::InverseLerp(10.0f, 20.0f, 12.5f); }, 0.25f},
        ScalarCase{"InverseLerpClamped", [] { return math::InverseLerp(10.0f, 20.0f, 30.0f); }, 1.0f},
        ScalarCase{"InverseLerpReversed", [] { return math::InverseLerp(20.0f, 10.0f, 12.5f); }, 0.75f},
        ScalarCase{"InverseLerpEmptyRange", [] { return math::InverseLerp(5.0f, 5.0f, 5.0f); }, 0.0f},
        ScalarCase{"MoveTowardsStep", [] { return math::MoveTowards(1.0f, 5.0f, 1.5f); }, 2.5f},
        ScalarCase{"MoveTowardsDown", [] { return math::MoveTowards(1.0f, -5.0f, 1.5f); }, -0.5f},
        ScalarCase{"MoveTowardsNoOvershoot", [] { return math::MoveTowards(1.0f, 2.0f, 5.0f); }, 2.0f},
        ScalarCase{"DeltaAngleAcrossZero", [] { return math::DeltaAngle(350.0f, 10.0f); }, 20.0f},
        ScalarCase{"DeltaAngleBackwards", [] { return math::DeltaAngle(10.0f, 350.0f); }, -20.0f},
        ScalarCase{"DeltaAngleHalfTurn", [] { return math::DeltaAngle(0.0f, 180.0f); }, 180.0f},
        ScalarCase{"DeltaAngleManyTurns", [] { return math::DeltaAngle(720.0f, 45.0f); }, 45.0f},
        ScalarCase{"LerpAngleShortWay", [] { return math::LerpAngle(350.0f, 10.0f, 0.5f); }, 360.0f},
        ScalarCase{"LerpAngleBackwards", [] { return math::LerpAngle(10.0f, 350.0f, 0.25f); }, 5.0f},
        ScalarCase{"LerpAngleClampsT", [] { return math::LerpAngle(0.0f, 90.0f, 2.0f); }, 90.0f},
        ScalarCase{"RepeatNegative", [] { return math::Repeat(-1.0f, 360.0f); }, 359.0f},
        ScalarCase{"SignOfZeroIsPositive", [] { return math::Sign(0.0f); }, 1.0f},
        ScalarCase{"SignOfNegative", [] { return math::Sign(-0.1f); }, -1.0f}),
    CaseName);

TEST(SmoothDampTest, ApproachesTheTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int i = 0; i < 300; ++i) {
    // velocity is read and updated by each call, so one variable has to live through the whole
    // loop. 300 steps of 1/60 s make 5 seconds, many times the smoothing time of 0.3.
    value = math::SmoothDamp(value, 10.0f, velocity, 0.3f, 1000.0f, 1.0f / 60.0f);
    // ASSERT ends the test at the first bad step instead of repeating the failure for the rest of
    // the loop.
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(10.0f, value, 1e-3f);
}

TEST(SmoothDampTest, AZeroTimeStepLeavesTheValueAndGivesNoNaN) {
  float velocity = 2.0f;
  // Smoothing time and time step are both 0, so dividing by either would spoil the result.
  // velocity is checked as well, because a NaN left there would carry into the next call.
  const float value = math::SmoothDamp(1.0f, 5.0f, velocity, 0.0f, 10.0f, 0.0f);
  EXPECT_FLOAT_EQ(1.0f, value);
  EXPECT_FALSE(std::isnan(velocity));
}

TEST(SmoothDampTest, MaxSpeedLimitsTheStep) {
  float velocity = 0.0f;
  const float value = math::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
  // At 1 unit per second, 0.1 s allows about 0.1 of travel, and the bound leaves some room above
  // that.
  EXPECT_LT(value, 0.2f);
}

TEST(ApproximatelyTest, ToleratesRoundingButNotRealDifferences) {
  EXPECT_TRUE(math::Approximately(0.1f + 0.2f, 0.3f));
  // Two zeros are a case of their own: a tolerance scaled by the operands shrinks to 0 there, and
  // a strict less-than would fail.
  EXPECT_TRUE(math::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(math::Approximately(1.0f, 1.001f));
}

}  // namespace
