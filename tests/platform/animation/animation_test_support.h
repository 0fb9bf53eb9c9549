#pragma once
#include "platform/animation/register_types.h"
#include "platform/animation/tween.h"
#include "platform/animation/tween_system.h"
#include "support/engine_fixture.h"

namespace animation_test {

// A clean engine with the animation types registered and no tweens left from other tests.
class AnimationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAnimationTypes();
    engine::Tween::CancelAll();
  }
  void TearDown() override {
    engine::Tween::CancelAll();
    engine::World::Get().RemoveSystem(&engine::TweenSystem::Get());
    EngineTest::TearDown();
  }
};

}  // namespace animation_test
