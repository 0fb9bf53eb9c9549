/*
 * Checks that HideNavigationBar asks the Java side to hide the bar when it starts and again when
 * the app comes back, and that it copes when the plugin class is absent. The fixture installs a
 * RecordingJavaBridge before a test creates the component, so calls are recorded as text and can
 * be compared. Lifecycle changes are injected through AppLifecycle, and Platform::Set picks the
 * platform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/hide_navigation_bar.h"
#include "platform/app/app_lifecycle.h"
#include "platform/base/runtime_platform.h"
#include "platform/bridge/recording_java_bridge.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;

class NavigationBarTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    bridge = std::make_shared<engine::RecordingJavaBridge>();
    engine::JavaBridge::Install(bridge);
  }
  std::shared_ptr<engine::RecordingJavaBridge> bridge;
};

TEST_F(NavigationBarTest, HidesAtStartAndAfterComingBack) {
  GameObject* object = GameObject::Create("NavBar");
  object->AddComponent<HideNavigationBar>();
  Frames(1);
  EXPECT_TRUE(object->IsPersistent());
  const std::string call = "com.vx.hidenavigationbar.EnginePlugin.hideNavigationBar()";
  EXPECT_EQ(bridge->CallTexts(), (std::vector<std::string>{call}));

  engine::AppLifecycle::Get().PauseChanged(true);  // loses focus, then pauses: no call
  EXPECT_EQ(bridge->CallTexts().size(), 1u);
  // Resuming and regaining focus add one call apiece, so the total goes from 1 to 3.
  engine::AppLifecycle::Get().FocusChanged(true);  // resumes, then regains focus
  EXPECT_EQ(bridge->CallTexts(), (std::vector<std::string>{call, call, call}));
}

TEST_F(NavigationBarTest, AMissingPluginIsLoggedAndSurvived) {
  bridge->SetMissing(HideNavigationBar::kPluginClass);
  engine::Platform::Set(engine::RuntimePlatform::Android);
  testing_support::LogCapture log;
  GameObject::Create("NavBar")->AddComponent<HideNavigationBar>();
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, HideNavigationBar::kPluginClass));
  engine::Platform::Set(engine::RuntimePlatform::IOS);
  // The record is emptied so that the check below sees calls from the iOS part alone.
  bridge->Clear();
  GameObject::Create("NavBarIOS")->AddComponent<HideNavigationBar>();
  Frames(1);
  EXPECT_TRUE(bridge->Calls().empty());  // no Java side on iOS
}

}  // namespace
}  // namespace core_test
