// A scene started on its own (`velmo --scene Menu`, `--scene city_velmo`) gets the start-up the
// boot scene would have run, once however many scenes follow.
#include <gtest/gtest.h>

#include "offline_game_fixture.h"
#include "ads/manager/ad_manager.h"
#include "core/app/app_state_event_dispatcher.h"
#include "core/sound/sfx_manager.h"
#include "data/data_manager.h"
#include "frontend/menus/menu_control.h"
#include "frontend/startup/global.h"
#include "game/setup/game_setup.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace {

class StartupWithoutBootTest : public game_test::OfflineGameTest {
 protected:
  // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no scene is started without
  // its physics settings.
  void SetUp() override {
    OfflineGameTest::SetUp();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
  }
  // Asks the world for its objects of one type. A start-up step that ran twice would show here as
  // a second manager.
  template <typename T>
  static size_t Count() {
    return engine::World::Get().FindObjectsOfType<T>().size();
  }
};

TEST_F(StartupWithoutBootTest, TheMenuStartedTwiceOnItsOwnRunsBothPhasesAndTheAdsSetUpOnce) {
  EXPECT_FALSE(Global::IsInitialized());
  // The second pass repeats the whole start in the same process, as a following scene would. The
  // counts of one after the loop show that it added no further managers.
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
  // LateInit goes first, then both phases are called again in the other order. A phase that did
  // not remember having run would leave two of the managers it creates.
  Global::LateInit();
  Global::Init();
  Global::Init();
  Global::LateInit();
  EXPECT_EQ(Count<DataManager>(), 1u);
  EXPECT_EQ(Count<AppStateEventDispatcher>(), 1u);
  EXPECT_EQ(Count<SFXManager>(), 1u);
}

}  // namespace
