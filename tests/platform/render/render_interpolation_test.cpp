// Drawn poses of stepped objects between fixed steps.
#include "platform/render/render_interpolation.h"

#include <gtest/gtest.h>

#include "platform/render/register_types.h"
#include "platform/render/render_system.h"
#include "platform/scene/behaviour.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// Moves its object 1 unit along x in every fixed step, as a physics body would.
class Stepper : public Behaviour {
 public:
  void FixedUpdate() override { transform().Translate(Vector3(1, 0, 0), Space::World); }
};

class RenderInterpolationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRenderTypes();
    RenderConfig none;
    none.mode = RenderMode::None;
    RenderSystem::Get().Start(none);
    World::Get().AddSystem(&RenderSystem::Get());
    // Frames of a third of a step, so that the drawn pose falls between steps.
    Time::SetFixedDeltaTime(0.05f);
    Time::SetFixedFrameDelta(0.05f / 3.0f);
    body_ = GameObject::Create("Body");
    body_->AddComponent<Stepper>();
    interpolation_ = body_->AddComponent<RenderInterpolation>();
  }
  void TearDown() override {
    World::Get().RemoveSystem(&RenderSystem::Get());
    EngineTest::TearDown();
  }
  GameObject* body_ = nullptr;
  RenderInterpolation* interpolation_ = nullptr;
};

TEST_F(RenderInterpolationTest, DrawnPoseTrailsTheSteppedPoseByTheStepFraction) {
  const float frame = Time::FixedFrameDelta();
  Frames(6);  // two steps recorded
  float last = -1.0f;
  for (int i = 0; i < 12; ++i) {
    FrameLoop::RunFrame(frame);
    const float stepped = body_->transform().Position().x;
    const float drawn = interpolation_->VisualPosition().x;
    EXPECT_LE(drawn, stepped + 1e-4f);
    EXPECT_GE(drawn, stepped - 1.0f - 1e-4f);
    EXPECT_NEAR(drawn, stepped - 1.0f + Time::FixedStepAlpha(), 1e-3f) << "frame " << i;
    EXPECT_GE(drawn, last - 1e-4f) << "never moves back";
    last = drawn;
  }
  // The correction moves the stepped pose onto the drawn one.
  const Vector4 moved = interpolation_->VisualCorrection() * Vector4(body_->transform().Position(), 1.0f);
  EXPECT_NEAR(moved.x, interpolation_->VisualPosition().x, 1e-4f);
}

TEST_F(RenderInterpolationTest, APoseSetByHandIsDrawnAtOnceWithoutSliding) {
  Frames(6);
  body_->transform().SetPosition(Vector3(100, 0, 0));
  EXPECT_FLOAT_EQ(interpolation_->VisualPosition().x, 100.0f) << "in the same frame";
  EXPECT_EQ(interpolation_->VisualCorrection(), Matrix4(1.0f));
  // The next steps start from the new place, not from the old one.
  for (int i = 0; i < 6; ++i) {
    FrameLoop::RunFrame(Time::FixedFrameDelta());
    EXPECT_GE(interpolation_->VisualPosition().x, 100.0f - 1e-4f);
  }
}

}  // namespace
