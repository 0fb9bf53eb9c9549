/*
 * Checks the rotation helpers by turning known vectors and seeing where they land, which pins the
 * conventions: +z is forward, +x right, +y up, and angles are in degrees. Results are compared as
 * turned vectors or as the angle between two rotations, not as quaternion components, because q
 * and -q stand for the same rotation. Most tests build their input with Euler and measure with
 * Rotate or Angle, so a break in one of those shows up in many tests at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/vector_math.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

// Compares one component at a time, so a failure names the axis that is off. Checks on ToEuler
// results pass a wider tolerance of 1e-3.
void ExpectVecNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << "x";
  EXPECT_NEAR(expected.y, actual.y, tolerance) << "y";
  EXPECT_NEAR(expected.z, actual.z, tolerance) << "z";
}

TEST(RotationConventionTest, PlusNinetyAboutYTurnsForwardIntoRight) {
  // Euler and AngleAxis have to agree on the sign of a turn: the opposite handedness would land on
  // (-1, 0, 0).
  ExpectVecNear(Vector3(1, 0, 0), math::Rotate(math::Euler(0, 90, 0), Vector3(0, 0, 1)));
  ExpectVecNear(Vector3(1, 0, 0), math::Rotate(math::AngleAxis(90, Vector3(0, 1, 0)), Vector3(0, 0, 1)));
}

TEST(RotationConventionTest, PlusNinetyAboutXPitchesForwardDown) {
  ExpectVecNear(Vector3(0, -1, 0), math::Rotate(math::Euler(90, 0, 0), Vector3(0, 0, 1)));
}

TEST(RotationConventionTest, EulerAnglesApplyZThenXThenY) {
  const Quaternion combined = math::Euler(30, 40, 50);
  // The rightmost factor acts first: 50 about z, then 30 about x, then 40 about y.
  const Quaternion byHand = math::AngleAxis(40, Vector3(0, 1, 0)) * math::AngleAxis(30, Vector3(1, 0, 0)) *
                            math::AngleAxis(50, Vector3(0, 0, 1));
  // Three different nonzero components make a wrong order or sign visible; a probe lying on an
  // axis would hide a turn about that axis.
  const Vector3 probe(0.3f, -0.7f, 0.2f);
  ExpectVecNear(math::Rotate(byHand, probe), math::Rotate(combined, probe));
}

class EulerRoundTripTest : public testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTripTest, ToEulerGivesAnglesOfTheSameRotation) {
  const Quaternion q = math::Euler(GetParam());
  // Several angle triples describe one rotation, so the result is not compared with the parameter:
  // (100, 30, 0) may come back as (80, 210, 180). It has to lie in [0, 360) and rebuild the same
  // rotation.
  const Vector3 angles = math::ToEuler(q);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(angles[i], 0.0f);
    EXPECT_LT(angles[i], 360.0f);
  }
  EXPECT_NEAR(0.0f, math::Angle(q, math::Euler(angles)), 0.05f) << angles.x << " " << angles.y << " " << angles.z;
}

// With x at 90 or -90 the y and z turns share one axis and have no unique split; 89.9 sits just
// beside that case, and 359 and 358 sit beside the wrap.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTripTest,
                         testing::Values(Vector3(0, 0, 0), Vector3(10, 20, 30), Vector3(-45, 170, -10),
                                         Vector3(100, 30, 0), Vector3(90, 0, 0), Vector3(-90, 45, 0),
                                         Vector3(0, 0, 180), Vector3(359, 1, 358), Vector3(89.9f, 10, 20)));

TEST(EulerRoundTripTest, SmallAnglesComeBackAsGiven) {
  ExpectVecNear(Vector3(10, 20, 30), math::ToEuler(math::Euler(10, 20, 30)), 1e-3f);
  // -10 comes back as 350. The zeros matter too: a tiny negative y or z wrapped up to almost 360
  // would fail.
  ExpectVecNear(Vector3(350, 0, 0), math::ToEuler(math::Euler(-10, 0, 0)), 1e-3f);
}

TEST(LookRotationTest, PointsForwardAlongTheDirectionWithUpKeptUp) {
  const Quaternion q = math::LookRotation(Vector3(1, 0, 1), Vector3(0, 1, 0));
  // Forward, up and right together fix the whole rotation, roll included. Right is up cross
  // forward: (0, 1, 0) x (1, 0, 1) = (1, 0, -1).
  ExpectVecNear(math::Normalized(Vector3(1, 0, 1)), math::Rotate(q, Vector3(0, 0, 1)));
  ExpectVecNear(Vector3(0, 1, 0), math::Rotate(q, Vector3(0, 1, 0)));
  ExpectVecNear(math::Normalized(Vector3(1, 0, -1)), math::Rotate(q, Vector3(1, 0, 0)));
}

TEST(LookRotationTest, UsesTheGivenUpVector) {
  const Quaternion q = math::LookRotation(Vector3(0, 0, 1), Vector3(1, 0, 0));
  ExpectVecNear(Vector3(1, 0, 0), math::Rotate(q, Vector3(0, 1, 0)));
}

TEST(LookRotationTest, DegenerateInputsGiveAValidRotation) {
  // A zero direction points nowhere and has to give the identity.
  const Quaternion zero = math::LookRotation(Vector3(0.0f));
  EXPECT_NEAR(0.0f, math::Angle(zero, math::Identity()), 1e-3f);
  // A direction parallel to up leaves the roll undefined, so only forward is checked.
  const Quaternion alongUp = math::LookRotation(Vector3(0, 5, 0), Vector3(0, 1, 0));
  ExpectVecNear(Vector3(0, 1, 0), math::Rotate(alongUp, Vector3(0, 0, 1)));
  EXPECT_FALSE(std::isnan(alongUp.w));
}

TEST(SlerpTest, InterpolatesAlongTheShortWay) {
  const Quaternion a = math::Euler(0, 10, 0);
  const Quaternion b = math::Euler(0, 350, 0);
  // 10 and 350 are 20 degrees apart across zero, so halfway is 0. Averaging the plain numbers
  // gives 180 and would point backwards.
  ExpectVecNear(Vector3(0, 0, 1), math::Rotate(math::Slerp(a, b, 0.5f), Vector3(0, 0, 1)));
  // The same rotation with the opposite sign must not turn the long way round.
  const Quaternion halfway = math::Slerp(a, -b, 0.5f);
  ExpectVecNear(Vector3(0, 0, 1), math::Rotate(halfway, Vector3(0, 0, 1)));
}

TEST(SlerpTest, ClampsT) {
  const Quaternion a = math::Euler(0, 0, 0);
  const Quaternion b = math::Euler(0, 90, 0);
  // t = 3 counts as 1 and t = -1 as 0; extrapolating would reach 270 and -90 degrees.
  EXPECT_NEAR(0.0f, math::Angle(b, math::Slerp(a, b, 3.0f)), 1e-2f);
  EXPECT_NEAR(0.0f, math::Angle(a, math::Slerp(a, b, -1.0f)), 1e-2f);
}

TEST(QuaternionAngleTest, MeasuresTheTurnBetweenRotations) {
  EXPECT_NEAR(90.0f, math::Angle(math::Euler(0, 0, 0), math::Euler(0, 90, 0)), 1e-2f);
  // A formula that ignored the sign of the dot product would report 360 here.
  EXPECT_NEAR(0.0f, math::Angle(math::Euler(0, 30, 0), -math::Euler(0, 30, 0)), 1e-2f);
}

TEST(RotateTowardsTest, TurnsByAtMostTheStep) {
  const Quaternion from = math::Identity();
  const Quaternion to = math::Euler(0, 90, 0);
  EXPECT_NEAR(30.0f, math::Angle(from, math::RotateTowards(from, to, 30.0f)), 1e-2f);
  // 200 is more than the 90 degrees left, so the turn has to stop at the target.
  EXPECT_NEAR(0.0f, math::Angle(to, math::RotateTowards(from, to, 200.0f)), 1e-2f);
}

TEST(FromToRotationTest, TurnsOneDirectionOntoAnother) {
  const Quaternion q = math::FromToRotation(Vector3(0, 0, 1), Vector3(1, 0, 0));
  ExpectVecNear(Vector3(1, 0, 0), math::Rotate(q, Vector3(0, 0, 1)));
  // Opposite directions have a zero cross product and so no unique axis. Any half turn about a
  // perpendicular axis will do, hence only the landing point is checked.
  const Quaternion opposite = math::FromToRotation(Vector3(0, 0, 1), Vector3(0, 0, -1));
  ExpectVecNear(Vector3(0, 0, -1), math::Rotate(opposite, Vector3(0, 0, 1)));
  const Quaternion zero = math::FromToRotation(Vector3(0.0f), Vector3(1, 0, 0));
  EXPECT_FALSE(std::isnan(zero.w));
}

TEST(TrsTest, ScalesThenRotatesThenMoves) {
  const engine::Matrix4 m = math::TRS(Vector3(1, 2, 3), math::Euler(0, 90, 0), Vector3(2, 2, 2));
  // Scaling gives (0, 0, 2), the turn gives (2, 0, 0) and the move gives (3, 2, 3). The fourth
  // component has to be 1 for the move to count.
  const engine::Vector4 p = m * engine::Vector4(0, 0, 1, 1);
  ExpectVecNear(Vector3(3, 2, 3), Vector3(p));
}

}  // namespace
