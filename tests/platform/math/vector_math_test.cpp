/*
 * Checks the vector and colour helpers on input whose results can be worked out by hand, and on
 * input that invites a division by zero: zero vectors, equal points and zero limits. In those
 * cases the result has to be free of NaN, which would otherwise spread through later arithmetic.
 * ExpectVecNear compares values and AnyNaN states the NaN rule separately, so a failure tells
 * which of the two broke.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/vector_math.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

void ExpectVecNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << "x";
  EXPECT_NEAR(expected.y, actual.y, tolerance) << "y";
  EXPECT_NEAR(expected.z, actual.z, tolerance) << "z";
}

bool AnyNaN(const Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

TEST(NormalizedTest, AZeroVectorGivesZeroNotNaN) {
  const Vector3 n = math::Normalized(Vector3(0.0f));
  EXPECT_FALSE(AnyNaN(n));
  ExpectVecNear(Vector3(0.0f), n);
  const Vector2 n2 = math::Normalized(Vector2(0.0f));
  EXPECT_FALSE(std::isnan(n2.x) || std::isnan(n2.y));
  // Compared exactly, unlike the 3D case above: the result has to be 0 itself, not merely close to
  // it.
  EXPECT_EQ(0.0f, n2.x);
  EXPECT_EQ(0.0f, n2.y);
}

TEST(NormalizedTest, ANearlyZeroVectorGivesZeroNotGarbage) {
  // The squares, 1e-60, underflow to 0 in float, so a squared length can be 0 although the vector
  // is not. Any result no longer than unit length is accepted.
  const Vector3 n = math::Normalized(Vector3(1e-30f, 0.0f, -1e-30f));
  EXPECT_FALSE(AnyNaN(n));
  EXPECT_LE(math::Magnitude(n), 1.0f + 1e-5f);
}

TEST(NormalizedTest, GivesUnitLength) {
  ExpectVecNear(Vector3(0.6f, 0.0f, 0.8f), math::Normalized(Vector3(3.0f, 0.0f, 4.0f)));
}

TEST(VectorLerpTest, ClampsAndInterpolates) {
  ExpectVecNear(Vector3(1, 2, 3), math::Lerp(Vector3(0.0f), Vector3(2, 4, 6), 0.5f));
  // t = 7 counts as 1 and stops at the end point, while LerpUnclamped at 2 goes on to twice the
  // distance.
  ExpectVecNear(Vector3(2, 4, 6), math::Lerp(Vector3(0.0f), Vector3(2, 4, 6), 7.0f));
  ExpectVecNear(Vector3(4, 8, 12), math::LerpUnclamped(Vector3(0.0f), Vector3(2, 4, 6), 2.0f));
}

TEST(VectorMoveTowardsTest, StepsByTheMaximumDistanceAndStopsAtTheTarget) {
  ExpectVecNear(Vector3(0, 0, 2), math::MoveTowards(Vector3(0.0f), Vector3(0, 0, 10), 2.0f));
  // Only 1 unit is left and the step is 2, so the move ends on the target.
  ExpectVecNear(Vector3(0, 0, 10), math::MoveTowards(Vector3(0, 0, 9), Vector3(0, 0, 10), 2.0f));
  // The distance is 0 here, and dividing by it to get a direction would give NaN.
  const Vector3 same = math::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 0.0f);
  EXPECT_FALSE(AnyNaN(same));
  ExpectVecNear(Vector3(1, 1, 1), same);
}

TEST(VectorAngleTest, IsUnsignedInDegrees) {
  EXPECT_NEAR(90.0f, math::Angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 1e-4f);
  // The inputs need not have unit length. The tolerance is wider at 0 and 180 degrees, where an
  // arc cosine magnifies rounding.
  EXPECT_NEAR(180.0f, math::Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 1e-3f);
  EXPECT_NEAR(0.0f, math::Angle(Vector3(0, 3, 0), Vector3(0, 1, 0)), 1e-3f);
  EXPECT_EQ(0.0f, math::Angle(Vector3(0.0f), Vector3(1, 0, 0)));
}

TEST(VectorAngleTest, SignedAngleFollowsTheLeftHandedTurnAboutTheAxis) {
  // Turning from forward (+z) to right (+x) is a positive turn about up (+y).
  EXPECT_NEAR(90.0f, math::SignedAngle(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)), 1e-4f);
  // Reversing either the target direction or the axis flips the sign of the angle.
  EXPECT_NEAR(-90.0f, math::SignedAngle(Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 1, 0)), 1e-4f);
  EXPECT_NEAR(-90.0f, math::SignedAngle(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, -1, 0)), 1e-4f);
}

TEST(VectorProjectionTest, ProjectsOntoNormalsAndPlanes) {
  // The normal has length 2, so its squared length has to be divided out: 3 * 2 / 4 * 2 = 3.
  ExpectVecNear(Vector3(3, 0, 0), math::Project(Vector3(3, 4, 5), Vector3(2, 0, 0)));
  ExpectVecNear(Vector3(3, 0, 5), math::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 1, 0)));
  EXPECT_FALSE(AnyNaN(math::Project(Vector3(3, 4, 5), Vector3(0.0f))));
}

TEST(VectorClampMagnitudeTest, ShortensOnlyLongVectors) {
  ExpectVecNear(Vector3(0, 0, 2), math::ClampMagnitude(Vector3(0, 0, 10), 2.0f));
  ExpectVecNear(Vector3(0, 1, 0), math::ClampMagnitude(Vector3(0, 1, 0), 2.0f));
  // Length and limit are both 0, so scaling by limit / length would be 0/0.
  EXPECT_FALSE(AnyNaN(math::ClampMagnitude(Vector3(0.0f), 0.0f)));
}

TEST(ColorLerpTest, InterpolatesEveryChannelIncludingAlpha) {
  // Green and blue have end values of their own, so a mixed-up channel shows.
  const engine::Color c = math::Lerp(engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0.2f, 1), 0.5f);
  EXPECT_FLOAT_EQ(0.5f, c.r);
  EXPECT_FLOAT_EQ(0.25f, c.g);
  EXPECT_FLOAT_EQ(0.1f, c.b);
  EXPECT_FLOAT_EQ(0.5f, c.a);
}

}  // namespace
