#pragma once
#include <gtest/gtest.h>

#include "platform/app/app_lifecycle.h"
#include "platform/resources/resources.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/register_types.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "platform/time/game_time.h"

namespace testing_support {

// A clean engine for each test: no objects, no pending calls or routines, time at zero, frames
// of exactly 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterSceneTypes();
    Clean();
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    engine::World::Get().AddSystem(&engine::SceneManager::Get());
  }
  void TearDown() override {
    Clean();
    engine::World::Get().RemoveSystem(&engine::SceneManager::Get());
  }

  static void Frames(int count) { engine::FrameLoop::RunFrames(count); }
  static void Seconds(float seconds) { engine::FrameLoop::RunSeconds(seconds); }

 private:
  static void Clean() {
    engine::World::Get().Reset();
    engine::SceneManager::Get().Reset();
    engine::CallScheduler::Main().Clear();
    engine::RoutineRunner::Main().Clear();
    engine::AppLifecycle::Get().Reset();
    engine::Time::Reset();
  }
};

}  // namespace testing_support
