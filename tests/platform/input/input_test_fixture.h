#pragma once
#include "platform/input/device_info.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "support/engine_fixture.h"

namespace input_test {

// A clean engine whose frames take input from the scripted source.
class InputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
  }
  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    EngineTest::TearDown();
  }

  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
};

}  // namespace input_test
