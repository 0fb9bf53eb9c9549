#pragma once
#include "core/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/input/device_info.h"
#include "platform/input/input_system.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/resources/builtin_loaders.h"
#include "support/engine_fixture.h"

namespace core_test {

// A clean engine with every component type of the core declared, whose frames take input from
// the scripted source.
class CoreTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterBuiltinLoaders();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    RegisterCoreTypes();
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
  }
  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    EngineTest::TearDown();
  }

  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
};

}  // namespace core_test
