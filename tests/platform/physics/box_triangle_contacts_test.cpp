#include "platform/physics/box_triangle_contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::BoxTriangleContacts;
using engine::FindBoxTriangleContacts;

// A car-sized box: 2 wide, 1 high, 4 long, centred at the origin.
const btVector3 kHalf(1.0f, 0.5f, 2.0f);
constexpr btScalar kThreshold = 0.05f;

struct Triangle {
  btVector3 corners[3];
};

// A flat triangle at height y, wider than the box, facing up (or down when flipped).
Triangle Road(btScalar y, bool flipped = false) {
  Triangle t{{btVector3(-10, y, -10), btVector3(0, y, 10), btVector3(10, y, -10)}};
  if (flipped) std::swap(t.corners[1], t.corners[2]);
  return t;
}

struct ContactCase {
  const char* name;
  Triangle triangle;
  int count;  // 0: no contact
  btVector3 normal;
  btScalar depth;
};

class BoxTriangleContactsTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(BoxTriangleContactsTest, FindsThePointsAlongTheAxisThatPartsThem) {
  const ContactCase& c = GetParam();
  BoxTriangleContacts contacts;
  const bool found = FindBoxTriangleContacts(kHalf, c.triangle.corners, kThreshold, contacts);
  ASSERT_EQ(found, c.count > 0);
  if (!found) return;
  ASSERT_EQ(contacts.count, c.count);
  EXPECT_NEAR((contacts.normal - c.normal).length(), 0.0f, 1e-5f);
  for (int i = 0; i < contacts.count; ++i) {
    const engine::BoxTriangleContact& point = contacts.points[i];
    EXPECT_NEAR(point.depth, c.depth, 1e-5f) << "point " << i;
    // The point lies on the triangle's plane and the box's surface is `depth` away from it.
    const btVector3& a = c.triangle.corners[0];
    const btVector3 n = (c.triangle.corners[1] - a).cross(c.triangle.corners[2] - a).normalized();
    EXPECT_NEAR((point.pointOnTriangle - a).dot(n), 0.0f, 1e-4f) << "point " << i;
    const btVector3 onBox = point.pointOnTriangle + contacts.normal * point.depth;
    const btVector3 inside = onBox.absolute() - kHalf;
    EXPECT_NEAR(std::max({inside.x(), inside.y(), inside.z()}), 0.0f, 1e-4f) << "point " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxTriangleContactsTest,
    ::testing::Values(
        // Each of the bottom corners over the road.
        ContactCase{"RestingJustAboveTheRoad", Road(-0.51f), 4, btVector3(0, 1, 0), 0.01f},
        ContactCase{"SunkIntoTheRoad", Road(-0.48f), 4, btVector3(0, 1, 0), -0.02f},
        ContactCase{"TrianglesFaceEitherWay", Road(-0.51f, true), 4, btVector3(0, 1, 0), 0.01f},
        ContactCase{"UnderTheRoadItIsPushedDown", Road(0.51f), 4, btVector3(0, -1, 0), 0.01f},
        ContactCase{"FartherThanTheThreshold", Road(-0.56f), 0, btVector3(), 0},
        // No corner of the box over it: the triangle's corners under the box.
        ContactCase{"SmallTriangleUnderTheMiddle",
                    Triangle{{btVector3(-0.3f, -0.51f, -0.3f), btVector3(0, -0.51f, 0.3f), btVector3(0.3f, -0.51f, -0.3f)}},
                    3, btVector3(0, 1, 0), 0.01f},
        ContactCase{"WallAlongTheRightSide",
                    Triangle{{btVector3(1.01f, -5, -5), btVector3(1.01f, 5, -5), btVector3(1.01f, 0, 10)}}, 4,
                    btVector3(-1, 0, 0), 0.01f},
        // Beside the box at the road's height but past a box edge's rounding: nothing to catch.
        ContactCase{"RoadBesideTheBox",
                    Triangle{{btVector3(1.048f, -0.5f, -5), btVector3(1.048f, -0.5f, 5), btVector3(5, -0.5f, 0)}}, 0,
                    btVector3(), 0},
        ContactCase{"FarBesideTheBox",
                    Triangle{{btVector3(1.2f, -0.5f, -5), btVector3(1.2f, -0.5f, 5), btVector3(5, -0.5f, 0)}}, 0,
                    btVector3(), 0},
        // A triangle's corner pokes 0.02 into the box's right side, its plane cutting the box.
        ContactCase{"CornerIntoTheSide",
                    Triangle{{btVector3(0.98f, 0, 0), btVector3(3, 0.5f, -1), btVector3(3, -0.5f, 1)}}, 1,
                    btVector3(-1, 0, 0), -0.02f},
        ContactCase{"DegenerateTriangle",
                    Triangle{{btVector3(0, -0.5f, 0), btVector3(1, -0.5f, 0), btVector3(2, -0.5f, 0)}}, 0, btVector3(),
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxTriangleContacts, ATiltedBoxMeetsTheRoadWithItsLowCornersOnly) {
  // Seen from the box, a road tilted by 4 degrees: its two rear bottom corners are 0.01 above
  // it, the front ones 0.29 higher.
  const btScalar angle = btRadians(4.0f);
  const btVector3 up(0, std::cos(angle), std::sin(angle));
  const btVector3 across(1, 0, 0);
  const btVector3 along = up.cross(across);
  const btScalar height = -0.5f * std::cos(angle) - 2.0f * std::sin(angle) - 0.01f;
  const btVector3 base = up * height;
  const btVector3 corners[3] = {base - across * 10 - along * 10, base + along * 10, base + across * 10 - along * 10};
  BoxTriangleContacts contacts;
  ASSERT_TRUE(FindBoxTriangleContacts(kHalf, corners, kThreshold, contacts));
  EXPECT_NEAR((contacts.normal - up).length(), 0.0f, 1e-5f);
  ASSERT_EQ(contacts.count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(contacts.points[i].depth, 0.01f, 1e-5f);
    const btVector3 onBox = contacts.points[i].pointOnTriangle + contacts.normal * contacts.points[i].depth;
    EXPECT_NEAR(onBox.z(), -2.0f, 1e-4f);
    EXPECT_NEAR(onBox.y(), -0.5f, 1e-4f);
  }
}

TEST(BoxTriangleContacts, AWallStruckAtAnAngleReportsTheStrikingCornersFirst) {
  // A wall turned a little from the box's right side: the front corners 0.03 into it, the
  // rear ones 0.02 short of it.
  const btScalar sine = 0.0125f, cosine = std::sqrt(1 - sine * sine);
  const btVector3 normal(-cosine, 0, -sine);  // from the wall toward the box
  const btVector3 tangent(-sine, 0, cosine);
  const btVector3 base = normal * (-cosine - 2 * sine + 0.03f);
  const btVector3 corners[3] = {base - tangent * 10 - btVector3(0, 10, 0), base + tangent * 10,
                                base - tangent * 10 + btVector3(0, 10, 0)};
  BoxTriangleContacts contacts;
  ASSERT_TRUE(FindBoxTriangleContacts(kHalf, corners, kThreshold, contacts));
  EXPECT_NEAR((contacts.normal - normal).length(), 0.0f, 1e-5f);
  ASSERT_EQ(contacts.count, 4);
  for (int i = 0; i < 4; ++i) {
    const btScalar expected = i < 2 ? -0.03f : 0.02f;
    EXPECT_NEAR(contacts.points[i].depth, expected, 1e-4f) << "point " << i;
    const btVector3 onBox = contacts.points[i].pointOnTriangle + contacts.normal * contacts.points[i].depth;
    EXPECT_NEAR(onBox.z(), i < 2 ? 2.0f : -2.0f, 1e-4f) << "point " << i;
  }
}

}  // namespace
