/*
 * Checks how a transform turns local poses into world poses and back, through setters,
 * reparenting, Euler angles and moves in either space. Most expected values are worked out by
 * hand, many from the parent that the fixture sets up. The last two tests cover what keeps stored
 * poses right: each move must renew a stamp that readers can compare, and a world pose read after
 * a move must equal one composed afresh from the local poses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scene_probe.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
namespace math = engine::math;

void ExpectVecNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << "x";
  EXPECT_NEAR(expected.y, actual.y, tolerance) << "y";
  EXPECT_NEAR(expected.z, actual.z, tolerance) << "z";
}

// Compares by the angle between the two, because a quaternion and its negation have different
// components but describe the same rotation.
void ExpectSameRotation(const Quaternion& expected, const Quaternion& actual) {
  EXPECT_NEAR(0.0f, math::Angle(expected, actual), 0.05f);
}

// With this parent, a local point (x, y, z) lands at world (1 + 2z, 2 + 2y, 3 - 2x): the quarter
// turn sends z to x and x to -z, the scale doubles, and the position is added last. For example,
// (1, 0, 0) lands at (1, 2, 1). Changing the fixture's pose changes the expected values in the
// tests that use it.
class TransformTest : public SceneTest {
 protected:
  // A parent at (1, 2, 3), turned +90 degrees about y, scaled 2, with a child below it.
  void SetUp() override {
    // Must come first: it readies the engine in which the objects below are created.
    SceneTest::SetUp();
    parent = &GameObject::Create("Parent")->transform();
    child = &GameObject::Create("Child")->transform();
    parent->SetLocalPosition(Vector3(1, 2, 3));
    parent->SetLocalEulerAngles(Vector3(0, 90, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    // Passing false keeps the child's untouched local pose, so it starts exactly on its parent
    // instead of at the world origin.
    child->SetParent(parent, false);
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformTest, AnUnparentedTransformsLocalAndWorldPoseAreTheSame) {
  Transform& t = GameObject::Create("Loose")->transform();
  t.SetPosition(Vector3(4, 5, 6));
  t.SetRotation(math::Euler(10, 20, 30));
  ExpectVecNear(Vector3(4, 5, 6), t.LocalPosition());
  ExpectSameRotation(math::Euler(10, 20, 30), t.LocalRotation());
  ExpectVecNear(Vector3(1, 1, 1), t.LossyScale());
}

TEST_F(TransformTest, AChildsWorldPoseComposesItsParents) {
  child->SetLocalPosition(Vector3(1, 0, 0));
  child->SetLocalEulerAngles(Vector3(0, 90, 0));
  // Right of the parent is -z once it has turned right; the parent's scale doubles the offset.
  ExpectVecNear(Vector3(1, 2, 1), child->Position());
  // Both turns are about y, so they add up: 90 + 90 = 180.
  ExpectSameRotation(math::Euler(0, 180, 0), child->Rotation());
  ExpectVecNear(Vector3(2, 2, 2), child->LossyScale());
}

TEST_F(TransformTest, SettingTheWorldPoseOfAChildSolvesItsLocalPose) {
  child->SetPosition(Vector3(1, 2, 5));
  child->SetRotation(math::Euler(0, 45, 0));
  // The target lies (0, 0, 2) from the parent. Undoing the quarter turn gives (-2, 0, 0), and
  // halving for the scale gives (-1, 0, 0). The rotation is solved the same way: 45 - 90 = -45.
  ExpectVecNear(Vector3(-1, 0, 0), child->LocalPosition());
  ExpectSameRotation(math::Euler(0, -45, 0), child->LocalRotation());
  ExpectVecNear(Vector3(1, 2, 5), child->Position());
}

TEST_F(TransformTest, ForwardRightAndUpFollowTheRotation) {
  Transform& t = GameObject::Create("Car")->transform();
  ExpectVecNear(Vector3(0, 0, 1), t.Forward());
  t.SetEulerAngles(Vector3(0, 90, 0));
  ExpectVecNear(Vector3(1, 0, 0), t.Forward());
  ExpectVecNear(Vector3(0, 0, -1), t.Right());
  ExpectVecNear(Vector3(0, 1, 0), t.Up());
  t.SetEulerAngles(Vector3(0, 0, 90));
  // A positive turn about z carries up towards -x.
  ExpectVecNear(Vector3(-1, 0, 0), t.Up());
}

TEST_F(TransformTest, PointsDirectionsAndVectorsTransformBothWays) {
  // The three kinds differ in what they apply: a point takes position, rotation and scale, a
  // direction only the rotation, and a vector rotation and scale. So (1, 0, 0) becomes (1, 2, 1),
  // (0, 0, -1) and (0, 0, -2).
  ExpectVecNear(Vector3(1, 2, 1), parent->TransformPoint(Vector3(1, 0, 0)));
  ExpectVecNear(Vector3(1, 0, 0), parent->InverseTransformPoint(Vector3(1, 2, 1)));
  ExpectVecNear(Vector3(0, 0, -1), parent->TransformDirection(Vector3(1, 0, 0)));
  ExpectVecNear(Vector3(1, 0, 0), parent->InverseTransformDirection(Vector3(0, 0, -1)));
  ExpectVecNear(Vector3(0, 0, -2), parent->TransformVector(Vector3(1, 0, 0)));
  ExpectVecNear(Vector3(1, 0, 0), parent->InverseTransformVector(Vector3(0, 0, -2)));
  const Vector3 p(0.3f, -4.0f, 7.0f);
  // Goes through the child, so the round trip has to cross two levels of the tree.
  ExpectVecNear(p, child->InverseTransformPoint(child->TransformPoint(p)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Transform& car = GameObject::Create("Car")->transform();
  car.SetPosition(Vector3(5, 0, 0));
  car.SetRotation(math::Euler(0, 30, 0));
  car.SetLocalScale(Vector3(4, 4, 4));
  car.SetParent(parent, true);
  ExpectVecNear(Vector3(5, 0, 0), car.Position());
  ExpectSameRotation(math::Euler(0, 30, 0), car.Rotation());
  ExpectVecNear(Vector3(4, 4, 4), car.LossyScale());
  // A world scale of 4 under a parent of scale 2 needs a local scale of 2. Moving back to the root
  // turns it into 4 again.
  ExpectVecNear(Vector3(2, 2, 2), car.LocalScale());
  car.SetParent(nullptr, true);
  ExpectVecNear(Vector3(5, 0, 0), car.Position());
  ExpectVecNear(Vector3(4, 4, 4), car.LocalScale());
}

TEST_F(TransformTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalPose) {
  Transform& car = GameObject::Create("Car")->transform();
  car.SetLocalPosition(Vector3(1, 0, 0));
  car.SetParent(parent, false);
  ExpectVecNear(Vector3(1, 0, 0), car.LocalPosition());
  // The local offset stays (1, 0, 0), so the object itself jumps from (1, 0, 0) in the world to
  // (1, 2, 1).
  ExpectVecNear(Vector3(1, 2, 1), car.Position());
}

TEST_F(TransformTest, LocalEulerReadModifyWriteKeepsTheOtherAngles) {
  Transform& t = GameObject::Create("Car")->transform();
  // One rotation can be written as several sets of angles, so angles worked out from the
  // quaternion need not come back as 100, 30, 0. Changing one angle of a set that was read is only
  // dependable if the angles that were set are handed back.
  t.SetLocalEulerAngles(Vector3(100, 30, 0));
  Vector3 e = t.LocalEulerAngles();
  e.y = 50;
  t.SetLocalEulerAngles(e);
  ExpectVecNear(Vector3(100, 50, 0), t.LocalEulerAngles());
  ExpectSameRotation(math::Euler(100, 50, 0), t.LocalRotation());
}

TEST_F(TransformTest, WorldEulerReadModifyWriteOfARootKeepsTheOtherAngles) {
  Transform& t = GameObject::Create("Car")->transform();
  t.SetEulerAngles(Vector3(100, 30, 0));
  Vector3 e = t.EulerAngles();
  // Adds to the angle that was read, so 30 must come back as 30 for the result to be 40; a
  // different but equal set of angles would turn the object elsewhere.
  e.y += 10;
  t.SetEulerAngles(e);
  ExpectVecNear(Vector3(100, 40, 0), t.EulerAngles());
  ExpectSameRotation(math::Euler(100, 40, 0), t.Rotation());
}

TEST_F(TransformTest, EulerAnglesOfAQuaternionRotationDescribeTheSameRotation) {
  Transform& t = GameObject::Create("Car")->transform();
  t.SetLocalRotation(math::Euler(100, 30, 0));
  // Here the rotation was set as a quaternion, so no particular angles are promised. The test
  // turns them back into a rotation and compares that.
  ExpectSameRotation(math::Euler(100, 30, 0), math::Euler(t.LocalEulerAngles()));
  t.Rotate(Vector3(0, 15, 0));
  // Rotate works in the object's own space by default, which puts the new turn on the right of the
  // product. The angles read afterwards must include it and not repeat the earlier ones.
  ExpectSameRotation(math::Euler(100, 30, 0) * math::Euler(0, 15, 0), math::Euler(t.LocalEulerAngles()));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithTheGivenUp) {
  Transform& t = GameObject::Create("Camera")->transform();
  t.SetPosition(Vector3(0, 0, 0));
  t.LookAt(Vector3(10, 0, 10));
  ExpectVecNear(math::Normalized(Vector3(1, 0, 1)), t.Forward());
  ExpectVecNear(Vector3(0, 1, 0), t.Up());
  // This up is at right angles to the view direction, so it can be met exactly and checked without
  // a correction.
  t.LookAt(Vector3(0, 0, 5), Vector3(1, 0, 0));
  ExpectVecNear(Vector3(0, 0, 1), t.Forward());
  ExpectVecNear(Vector3(1, 0, 0), t.Up());
  // Looking at its own position leaves the rotation alone.
  t.LookAt(Vector3(0, 0, 0));
  ExpectVecNear(Vector3(0, 0, 1), t.Forward());
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
  Transform& t = GameObject::Create("Car")->transform();
  t.SetEulerAngles(Vector3(0, 90, 0));
  // Without a space given, the step follows the object's own axes: forward is +x after the turn,
  // so 2 along z moves it to (2, 0, 0). The same step in world space then adds 2 to z.
  t.Translate(Vector3(0, 0, 2));
  ExpectVecNear(Vector3(2, 0, 0), t.Position());
  t.Translate(Vector3(0, 0, 2), engine::Space::World);
  ExpectVecNear(Vector3(2, 0, 2), t.Position());
  t.Rotate(Vector3(90, 0, 0), engine::Space::Self);
  // The turn is about the object's own x axis, so forward tips from +x straight down. About the
  // world's x axis, forward would have stayed where it was.
  ExpectVecNear(Vector3(0, -1, 0), t.Forward());
  t.SetRotation(math::Identity());
  t.Rotate(Vector3(0, 90, 0), engine::Space::World);
  ExpectVecNear(Vector3(1, 0, 0), t.Forward());
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  Transform& t = GameObject::Create("Car")->transform();
  t.SetPosition(Vector3(0, 0, 5));
  t.RotateAround(Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
  // The position swings a quarter circle about the origin, from +z to +x, and the object turns by
  // the same angle, so it still faces away from the centre.
  ExpectVecNear(Vector3(5, 0, 0), t.Position());
  ExpectVecNear(Vector3(1, 0, 0), t.Forward());
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

// Readers that keep a pose check the stamps: every way of moving a node, or a node above it,
// must make its newest stamp newer; reading must not.
TEST_F(TransformTest, EveryMoveOfANodeOrItsParentsRenewsItsStamp) {
  Transform& other = GameObject::Create("Other")->transform();
  struct Case {
    const char* name;
    std::function<void()> move;
  };
  // The cases run in order on the same nodes and build on each other: the last one brings the
  // child back under the parent after the one before has moved it away.
  const std::vector<Case> cases = {
      {"SetLocalPosition", [&] { child->SetLocalPosition(Vector3(1, 0, 0)); }},
      {"SetLocalRotation", [&] { child->SetLocalRotation(math::Euler(Vector3(0, 10, 0))); }},
      {"SetLocalEulerAngles", [&] { child->SetLocalEulerAngles(Vector3(5, 0, 0)); }},
      {"SetLocalScale", [&] { child->SetLocalScale(Vector3(3.0f)); }},
      {"SetPosition", [&] { child->SetPosition(Vector3(4, 5, 6)); }},
      {"SetRotation", [&] { child->SetRotation(math::Euler(Vector3(0, 0, 20))); }},
      {"SetEulerAngles", [&] { child->SetEulerAngles(Vector3(0, 30, 0)); }},
      {"SetPositionAndRotation", [&] { child->SetPositionAndRotation(Vector3(1.0f), Quaternion(1, 0, 0, 0)); }},
      {"SetForward", [&] { child->SetForward(Vector3(1, 0, 0)); }},
      {"Translate", [&] { child->Translate(Vector3(0, 0, 1)); }},
      {"Rotate", [&] { child->Rotate(Vector3(0, 15, 0)); }},
      {"RotateAround", [&] { child->RotateAround(Vector3(0.0f), Vector3(0, 1, 0), 15.0f); }},
      {"LookAt", [&] { child->LookAt(Vector3(10, 0, 10)); }},
      {"ParentMoved", [&] { parent->SetPosition(Vector3(-1, 0, 0)); }},
      {"ParentTurned", [&] { parent->Rotate(Vector3(0, 5, 0)); }},
      {"ReParented", [&] { child->SetParent(&other); }},
      {"BackUnderParent", [&] { child->SetParent(parent, false); }},
  };
  for (const Case& c : cases) {
    const uint64_t before = child->NewestStampUp();
    // Stamps come from one counter shared by all transforms, so no node can be ahead of the
    // latest.
    EXPECT_LE(before, Transform::LatestStamp()) << c.name;
    c.move();
    EXPECT_GT(child->NewestStampUp(), before) << c.name;
    // The move was the last change anywhere, so the newest stamp on the way up from the child must
    // be the latest one handed out. A renewed stamp on a parent counts, as the child's world pose
    // depends on it.
    EXPECT_EQ(child->NewestStampUp(), Transform::LatestStamp()) << c.name;
  }
  const uint64_t settled = child->NewestStampUp();
  (void)child->Position();
  (void)child->Rotation();
  (void)child->LossyScale();
  (void)child->TransformPoint(Vector3(1.0f));
  // The child has left this node by now, so moving it hands out a new stamp without touching the
  // child's chain.
  other.SetPosition(Vector3(7, 7, 7));
  EXPECT_EQ(child->NewestStampUp(), settled) << "reading it or moving an unrelated node leaves it";
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

// World poses are kept between reads: after any move of a node or of a node above it, what is
// read back must be exactly what working it out afresh from the local poses gives.
TEST_F(TransformTest, AWorldPoseReadAfterAnyMoveIsTheOneWorkedOutAfresh) {
  Transform& grand = GameObject::Create("Grand")->transform();
  Transform& other = GameObject::Create("Other")->transform();
  grand.SetLocalPosition(Vector3(-3, 1, 0));
  grand.SetLocalEulerAngles(Vector3(10, 0, 5));
  other.SetLocalPosition(Vector3(8, 0, 2));
  // The uneven scale matters: together with rotations it can skew a child, which position,
  // rotation and scale cannot always express. Expected values are therefore composed from the
  // local poses after the move, not taken from the pose before it.
  other.SetLocalScale(Vector3(0.5f, 1, 3));
  // Builds the chain grand, parent, child, so a change at the top has to reach two levels down.
  parent->SetParent(&grand, false);
  child->SetLocalPosition(Vector3(0.5f, 0, 1));
  // Root first, as the pose has always been composed.
  std::function<engine::Matrix4(const Transform&)> fresh = [&](const Transform& t) {
    const engine::Matrix4 local = math::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // The product of all parents is formed before the local matrix is applied. Float products can
    // differ in their last bits when grouped otherwise, and the comparisons below are exact.
    return t.Parent() ? fresh(*t.Parent()) * local : local;
  };
  struct Case {
    const char* name;
    std::function<void()> move;
  };
  // Each case starts from the state the previous one left. The last one reaches the child only
  // because the case before it hung the parent under the scaled node.
  const std::vector<Case> cases = {
      {"own position", [&] { child->SetLocalPosition(Vector3(2, 0, 0)); }},
      {"own rotation", [&] { child->Rotate(Vector3(0, 30, 0)); }},
      {"own scale", [&] { child->SetLocalScale(Vector3(1, 2, 1)); }},
      {"own world pose", [&] { child->SetPositionAndRotation(Vector3(4, 4, 4), math::Euler(0, 0, 45)); }},
      {"parent moved", [&] { parent->Translate(Vector3(0, 1, 0)); }},
      {"parent scaled", [&] { parent->SetLocalScale(Vector3(3.0f)); }},
      {"grandparent moved", [&] { grand.SetPosition(Vector3(5, 0, 5)); }},
      {"grandparent turned", [&] { grand.SetLocalEulerAngles(Vector3(0, 70, 0)); }},
      {"moved under a scaled node, pose kept", [&] { child->SetParent(&other, true); }},
      {"back under the chain, local pose kept", [&] { child->SetParent(parent, false); }},
      {"parent to the root, pose kept", [&] { parent->SetParent(nullptr, true); }},
      {"parent under the scaled node, pose kept", [&] { parent->SetParent(&other, true); }},
      {"the scaled node moved", [&] { other.RotateAround(Vector3(0.0f), Vector3(0, 1, 0), 20.0f); }},
  };
  // All three coordinates are nonzero and different, so an error in any axis of the matrix shows
  // in the result.
  const Vector3 probe(0.25f, -1.0f, 2.0f);
  for (const Case& c : cases) {
    // Read first, so that a kept pose would be stale if the move did not renew it.
    (void)child->Position();
    (void)child->InverseTransformPoint(probe);
    c.move();
    const engine::Matrix4 expected = fresh(*child);
    EXPECT_EQ(child->LocalToWorldMatrix(), expected) << c.name;
    EXPECT_EQ(child->WorldToLocalMatrix(), glm::inverse(expected)) << c.name;
    EXPECT_EQ(child->TransformPoint(probe), Vector3(expected * engine::Vector4(probe, 1.0f))) << c.name;
    // Position is expected as the parent's matrix applied to the local position, which may round
    // differently from the child's full matrix. In every case the child has a parent, so the
    // dereference holds; a case that moves it to the root would break this line.
    EXPECT_EQ(child->Position(), Vector3(fresh(*child->Parent()) * engine::Vector4(child->LocalPosition(), 1.0f)))
        << c.name;
    EXPECT_EQ(child->InverseTransformPoint(probe), Vector3(glm::inverse(expected) * engine::Vector4(probe, 1.0f)))
        << c.name;
  }
}

}  // namespace
}  // namespace scene_test
