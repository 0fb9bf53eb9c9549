#pragma once
#include <gtest/gtest.h>

#include "platform/base/global_state.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"

namespace testing_support {

// A clean start for each test: every piece of global state that signed up is put back (no
// objects, no pending calls or routines, time at zero, the game's statics at their start-up
// values), and frames last exactly 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterSceneTypes();
    engine::GlobalState::ResetAll();
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    engine::World::Get().AddSystem(&engine::SceneManager::Get());
  }
  void TearDown() override {
    engine::GlobalState::ResetAll();
    engine::World::Get().RemoveSystem(&engine::SceneManager::Get());
  }

  static void Frames(int count) { engine::FrameLoop::RunFrames(count); }
  static void Seconds(float seconds) { engine::FrameLoop::RunSeconds(seconds); }
};

}  // namespace testing_support
