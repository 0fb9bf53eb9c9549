/*
 * Checks the component that asks Android to hide its navigation bar, and two helpers for renderers
 * and rigidbodies. A recording bridge takes the place of the Java side, so the tests can read back
 * the calls and declare the plugin class missing. Bridge and platform are global settings, which
 * is why the navigation bar fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/hide_navigation_bar.h"
#include "core/renderer_extensions.h"
#include "core/rigidbody_extensions.h"
#include "core_test_fixture.h"
#include "platform/app/app_lifecycle.h"
#include "platform/base/runtime_platform.h"
#include "platform/bridge/recording_java_bridge.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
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
  // The bridge and the platform are put back before the base fixture tears down. Otherwise a later
  // test would still run with this recorder, or as Android or iOS.
  void TearDown() override {
    engine::JavaBridge::Install(nullptr);
    engine::Platform::Set(engine::RuntimePlatform::Editor);
    CoreTest::TearDown();
  }
  // Shared with the installed bridge, so that a test can read its record and change its behaviour
  // while the component uses it.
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
  engine::AppLifecycle::Get().FocusChanged(true);  // resumes, then regains focus
  // One return to the app adds two calls, one for the resume and one for the focus: 1 + 2 = 3.
  EXPECT_EQ(bridge->CallTexts(), (std::vector<std::string>{call, call, call}));
}

TEST_F(NavigationBarTest, AMissingPluginIsLoggedAndSurvived) {
  // Must be set before the frames run, because the component makes its first call at the start.
  bridge->SetMissing(HideNavigationBar::kPluginClass);
  engine::Platform::Set(engine::RuntimePlatform::Android);
  testing_support::LogCapture log;
  GameObject::Create("NavBar")->AddComponent<HideNavigationBar>();
  // The second frame shows that the scene keeps running after the failed call.
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, HideNavigationBar::kPluginClass));
  engine::Platform::Set(engine::RuntimePlatform::IOS);
  // Empties the record after the switch to iOS, so that whatever it holds at the end was called on
  // that platform.
  bridge->Clear();
  GameObject::Create("NavBarIOS")->AddComponent<HideNavigationBar>();
  Frames(1);
  EXPECT_TRUE(bridge->Calls().empty());  // no Java side on iOS
}

class ExtensionsTest : public CoreTest {};

TEST_F(ExtensionsTest, MaterialAlphaChangesOnlyTheRenderersOwnCopy) {
  auto shared = std::make_shared<engine::Material>("Transparent");
  shared->SetMainColor(engine::Color(1, 0.5f, 0.25f, 1));
  GameObject* a = GameObject::Create("A");
  a->AddComponent<engine::MeshFilter>();
  auto* fading = a->AddComponent<engine::MeshRenderer>();
  fading->SetSharedMaterial(shared);
  GameObject* b = GameObject::Create("B");
  b->AddComponent<engine::MeshFilter>();
  auto* other = b->AddComponent<engine::MeshRenderer>();
  other->SetSharedMaterial(shared);

  // A and B start with one common material. The new alpha must end up in a material that belongs
  // to A's renderer alone, with red, green and blue carried over.
  RendererExtensions::SetMaterialAlpha(*fading, 0.3f);
  EXPECT_EQ(fading->Material()->MainColor(), engine::Color(1, 0.5f, 0.25f, 0.3f));
  EXPECT_EQ(other->SharedMaterial()->MainColor().a, 1.0f);
}

TEST_F(ExtensionsTest, RigidbodyRightFollowsItsRotation) {
  GameObject* car = GameObject::Create("Car");
  car->transform().SetEulerAngles(engine::Vector3(0, 90, 0));
  auto* body = car->AddComponent<engine::Rigidbody>();
  // Without a rotation the result would be (1, 0, 0), so a helper that ignored the body's rotation
  // would fail both checks.
  const engine::Vector3 right = RigidbodyExtensions::GetRight(*body);
  EXPECT_NEAR(right.x, 0.0f, 1e-5f);
  EXPECT_NEAR(right.z, -1.0f, 1e-5f);  // left-handed: +x turns to -z about +y
}

}  // namespace
}  // namespace core_test
