/*
 * Drives the first gate of a two-gate set through Toggle and stepped time, and checks its rings'
 * alpha, scale, spin and enabled state on the way. SetUp builds the set and keeps gate 0 and its
 * ring group; the tests then advance with Frames or Seconds and read the state through the
 * fixture's accessors. Order matters at the start: a gate not toggled before its first frame
 * switches itself off in that frame, so tests that need a dark gate run one frame before calling
 * Toggle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/renderer_color.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "racing/cameras/follow_camera.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "rules_test_support.h"

namespace rules_test {
namespace {

using engine::Vector3;

// How a gate looks while it lights up, goes dark and stands lit.
class RulesCheckpointGateTest : public race_test::RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    set = BuildGates(2);
    ASSERT_NE(set, nullptr);
    gate = Gate(*set, 0);
    group = gate->ringParent.Get();
  }

  // Returns -1 when the ring is missing or its colour can't be read. No expected alpha has that
  // value, so the equality checks against 0 and 1 fail instead of passing by accident.
  float RingAlpha(int ring) const {
    engine::Color color;
    engine::Renderer* renderer = gate->rings.at(static_cast<size_t>(ring)).Get();
    return renderer && engine::GetRendererColor(*renderer, color) ? color.a : -1.0f;
  }
  // One missing or disabled ring is enough for false, so a false result doesn't prove that all
  // rings are off. An empty list gives true.
  bool RingsEnabled() const {
    for (const auto& ring : gate->rings) {
      if (!ring || !ring->Enabled()) return false;
    }
    return true;
  }
  float GroupScale() const { return group->transform().LocalScale().x; }
  bool Lit() const { return gate->gameObject().ActiveSelf(); }
  // The frame lets the untouched gate go dark first, so Toggle runs the full lighting. Two seconds
  // outlast its 1.5 s finish, leaving no fade pending.
  void Light() {
    Frames(1);
    gate->Toggle(true);
    Seconds(2.0f);
  }

  CheckpointSet* set = nullptr;
  Checkpoint* gate = nullptr;
  engine::GameObject* group = nullptr;
  static constexpr float kScale = 4.0f;  // the ring group's authored scale
  static constexpr float kFrame = 1.0f / 60.0f;
};

// Absolute dot product of two unit quaternions: 1 means the same rotation. The sign is dropped
// because q and -q describe one rotation.
float Similarity(const engine::Quaternion& a, const engine::Quaternion& b) {
  return std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
}

TEST_F(RulesCheckpointGateTest, AnUnlitGateSwitchesOffOnItsFirstFrame) {
  Frames(1);
  for (int k = 0; k < 2; ++k) {
    Checkpoint* g = Gate(*set, k);
    EXPECT_FALSE(g->gameObject().ActiveSelf());
    EXPECT_FALSE(g->Enabled());
    for (const auto& ring : g->rings) EXPECT_FALSE(ring->Enabled());
  }
}

TEST_F(RulesCheckpointGateTest, AGateLitBeforeItsFirstFrameStaysOnUnchanged) {
  gate->Toggle(true);
  Frames(1);
  EXPECT_TRUE(Lit());
  EXPECT_TRUE(gate->Enabled());
  // Still the authored scale, not the popped one: no lighting animation was started, which is also
  // why no finish is pending.
  EXPECT_FLOAT_EQ(GroupScale(), kScale);
  EXPECT_FALSE(gate->IsInvoking("FadeFinished"));
  EXPECT_FALSE(Gate(*set, 1)->gameObject().ActiveSelf());
}

TEST_F(RulesCheckpointGateTest, LightingPopsTheRingsInAndEndsAfterOneAndAHalfSeconds) {
  Frames(1);
  ASSERT_FALSE(Lit());
  gate->Toggle(true);
  EXPECT_TRUE(log.Contains("Togglin: 0 YES"));
  EXPECT_TRUE(Lit());
  EXPECT_TRUE(gate->Enabled());
  EXPECT_TRUE(RingsEnabled());
  // No frame has run since Toggle, so Toggle itself must set these starting values.
  EXPECT_FLOAT_EQ(RingAlpha(0), 0.0f);
  EXPECT_FLOAT_EQ(RingAlpha(1), 0.0f);
  EXPECT_FLOAT_EQ(GroupScale(), kScale * Checkpoint::popScale);

  // One frame beyond the half second lets the scale animation reach its end. The later checks then
  // fall at about 1.02 s, with the fade done but the finish pending, and 1.52 s, with the finish
  // run.
  Seconds(0.5f + kFrame);
  EXPECT_NEAR(GroupScale(), kScale, 1e-4f) << "back to its own scale in 0.5 s";
  EXPECT_GT(RingAlpha(0), 0.5f);
  EXPECT_LT(RingAlpha(0), 1.0f) << "the fade takes a whole second";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(RingAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(RingAlpha(1), 1.0f);
  EXPECT_TRUE(gate->IsInvoking("FadeFinished"));
  Seconds(0.5f);
  EXPECT_FALSE(gate->IsInvoking("FadeFinished"));
  EXPECT_TRUE(Lit());
  EXPECT_TRUE(RingsEnabled());
}

TEST_F(RulesCheckpointGateTest, DarkeningGrowsAndFadesTheRingsAndSwitchesOffAfterHalfASecond) {
  Light();
  gate->Toggle(false);
  EXPECT_TRUE(log.Contains("Togglin: 0 NO"));
  // Three frames short of the end, at 0.45 s; the four frames stepped below lead to about 0.52 s,
  // just past the switch-off.
  Seconds(0.5f - 3 * kFrame);
  EXPECT_TRUE(Lit()) << "still fading";
  EXPECT_GT(GroupScale(), kScale);
  Seconds(4 * kFrame);
  EXPECT_FALSE(Lit());
  EXPECT_FALSE(gate->Enabled());
  EXPECT_FALSE(RingsEnabled());
  EXPECT_NEAR(GroupScale(), kScale * Checkpoint::popScale, 1e-4f);
  EXPECT_FLOAT_EQ(RingAlpha(0), 0.0f);
  // Dark again, it lights up the same way.
  gate->Toggle(true);
  EXPECT_FLOAT_EQ(GroupScale(), kScale * Checkpoint::popScale);
  Seconds(2.0f);
  EXPECT_TRUE(Lit());
  EXPECT_NEAR(GroupScale(), kScale, 1e-4f);
  EXPECT_FLOAT_EQ(RingAlpha(0), 1.0f);
}

TEST_F(RulesCheckpointGateTest, OnlyTheLastToggleFinishesTheFade) {
  Frames(1);
  gate->Toggle(true);
  Seconds(0.2f);
  gate->Toggle(false);
  // The count covers the whole main scheduler, so 1 also means that nothing else is waiting there.
  EXPECT_EQ(engine::CallScheduler::Main().PendingCount(), 1u) << "the lighting's finish was replaced";
  Seconds(0.5f + kFrame);
  EXPECT_FALSE(Lit());
  // Reaches about 2.2 s after the first Toggle, well past the 1.5 s at which the lighting would
  // have finished.
  Seconds(1.5f);
  EXPECT_FALSE(Lit()) << "the replaced finish never lights it";
  EXPECT_FALSE(gate->IsActivated());
}

TEST_F(RulesCheckpointGateTest, LightingAGateStillFadingOutKeepsItOn) {
  Light();
  gate->Toggle(false);
  Seconds(0.2f);
  gate->Toggle(true);
  // Now 0.7 s after the darkening began, past its 0.5 s finish, while the new lighting still has a
  // second to go. A darkening finish left in place would have switched the gate off by now.
  Seconds(0.5f);
  EXPECT_TRUE(gate->IsActivated());
  EXPECT_TRUE(Lit()) << "the finish takes the state of the last toggle";
  EXPECT_TRUE(gate->Enabled());
  EXPECT_TRUE(RingsEnabled());
}

TEST_F(RulesCheckpointGateTest, LitRingsSpinByTheirNumberAndFaceTheCamera) {
  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  auto* follow = rig->AddComponent<FollowCamera>();
  engine::GameObject* camNode = engine::GameObject::Create("Camera");
  camNode->transform().SetParent(&rig->transform(), false);
  follow->camTransform.Reset(camNode);
  follow->Init();
  // Disabled so that the camera keeps the rotation given to it on the next line.
  follow->SetEnabled(false);
  camNode->transform().SetRotation(engine::math::Euler(10.0f, 90.0f, 0.0f));

  gate->num = 2;
  gate->Toggle(true);
  Frames(60);
  const float angle = gate->RotationAngle();
  // Sixty frames make one second, and for num 2 the expected rate is three times spinSpeed.
  EXPECT_NEAR(angle, 60 * kFrame * Checkpoint::spinSpeed * 3.0f, 0.5f);
  EXPECT_NEAR(gate->yRotationAngle, 90.0f, 1e-3f);
  // A yaw of 90 degrees points forward along +x. Had the camera's pitch of 10 degrees been taken
  // over too, y would not be 0.
  const Vector3 facing = group->transform().Forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "only the camera's yaw turns the rings";
  engine::GameObject* ring0 = &gate->rings[0]->gameObject();
  engine::GameObject* ring1 = &gate->rings[1]->gameObject();
  // The two rings turn in opposite directions about their local z axis.
  EXPECT_NEAR(Similarity(ring0->transform().LocalRotation(), engine::math::AngleAxis(angle, Vector3(0, 0, 1))), 1.0f, 1e-5f);
  EXPECT_NEAR(Similarity(ring1->transform().LocalRotation(), engine::math::AngleAxis(-angle, Vector3(0, 0, 1))), 1.0f, 1e-5f);
}

TEST_F(RulesCheckpointGateTest, WithoutACameraTheRingsKeepTheirFacing) {
  const engine::Quaternion authored = group->transform().Rotation();
  gate->Toggle(true);
  Frames(30);
  // Shows that the gate did update, so the unchanged facing below isn't just the result of nothing
  // running.
  EXPECT_GT(gate->RotationAngle(), 0.0f);
  EXPECT_NEAR(Similarity(group->transform().Rotation(), authored), 1.0f, 1e-5f);
}

TEST_F(RulesCheckpointGateTest, MissingRingsCrashNothingAndTheGateStillWorks) {
  // One ring gone, the group unset: the gate still lights and darkens its zones.
  engine::World::Get().Destroy(&gate->rings[1]->gameObject());
  gate->ringParent.Reset();
  Checkpoint* second = Gate(*set, 1);
  // An empty list is a different case from the first gate's, which keeps its entry for the
  // destroyed ring.
  second->rings.clear();
  Frames(1);
  ASSERT_FALSE(Lit());
  gate->Toggle(true);
  second->Toggle(true);
  EXPECT_TRUE(Lit());
  Seconds(2.0f);
  EXPECT_TRUE(Lit());
  EXPECT_TRUE(second->gameObject().ActiveSelf());
  EXPECT_TRUE(gate->rings[0]->Enabled());
  gate->Toggle(false);
  Seconds(0.6f);
  EXPECT_FALSE(Lit());
}

}  // namespace
}  // namespace rules_test
