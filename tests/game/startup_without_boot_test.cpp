// A scene started on its own (`velmo --scene Menu`, `--scene city_velmo`) gets the start-up the
// boot scene would have run, once however many scenes follow.
#include <gtest/gtest.h>

#include <memory>

#include "ads/manager/ad_manager.h"
#include "core/app/app_state_event_dispatcher.h"
#include "core/sound/sfx_manager.h"
#include "data/data_manager.h"
#include "frontend/menus/menu_control.h"
#include "frontend/startup/global.h"
#include "game/setup/game_setup.h"
#include "platform/base/runtime_platform.h"
#include "platform/net/reachability.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

class StartupWithoutBootTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    RegisterGameTypes();
  }
  void TearDown() override {
    Reachability::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }
  template <typename T>
  static size_t Count() {
    return engine::World::Get().FindObjectsOfType<T>().size();
  }
};

TEST_F(StartupWithoutBootTest, TheMenuStartedTwiceOnItsOwnRunsBothPhasesAndTheAdsSetUpOnce) {
  EXPECT_FALSE(Global::IsInitialized());
  for (int start = 0; start < 2; ++start) {
    InstallAdPolicies();
    RunStartupWithoutBoot();
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("Menu"));
    Frames(2);
    ASSERT_TRUE(MenuControl::instance) << "start " << start;
  }
  EXPECT_TRUE(Global::IsInitialized());
  EXPECT_TRUE(Global::IsLateInitialized());
  EXPECT_TRUE(DataManager::IsInitialized());
  EXPECT_EQ(Count<DataManager>(), 1u);
  EXPECT_EQ(Count<AppStateEventDispatcher>(), 1u);
  EXPECT_EQ(Count<SFXManager>(), 1u);
  EXPECT_EQ(Count<AdManager>(), 1u);
  EXPECT_TRUE(AdManager::Instance()->initialized);
}

TEST_F(StartupWithoutBootTest, EachPhaseRunsOnceWhicheverComesFirst) {
  Global::LateInit();
  Global::Init();
  Global::Init();
  Global::LateInit();
  EXPECT_EQ(Count<DataManager>(), 1u);
  EXPECT_EQ(Count<AppStateEventDispatcher>(), 1u);
  EXPECT_EQ(Count<SFXManager>(), 1u);
}

}  // namespace
