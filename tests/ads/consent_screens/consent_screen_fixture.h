/*
 * Prepares a running engine with the consent screens registered and gives derived tests the
 * helpers to drive them. SetUp changes state shared by the whole process, such as the data folder,
 * the key-value store and the screen size, and TearDown puts the folder back and removes the input
 * system before the base fixture ends. A test then spawns a prefab, looks up its parts by path,
 * moves the finger and runs frames until a condition holds. Spawn and Find report a miss as a
 * non-fatal failure and return null, so the caller decides whether the test can go on.
 */
#pragma once
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "ads/consent/age_tag_manager.h"
#include "ads/consent_screens/register_types.h"
#include "ads/targeting/ad_helper.h"
#include "platform/app/register_types.h"
#include "platform/base/app_paths.h"
#include "platform/input/device_info.h"
#include "platform/input/input_system.h"
#include "platform/net/web_requests.h"
#include "platform/render/screen.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/quick_web_requests.h"
#include "support/temp_dir.h"
#include "support/ui_finger.h"

namespace consent_test {

// A fresh first start: an empty store and data folder, the age gate on its built-in settings,
// a 1280x720 screen, web requests pumped each frame with short limits, and the scripted finger.
class ConsentScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterPlatformTypes();
    RegisterConsentScreenTypes();
    // Read before the next line replaces it, because TearDown restores this value.
    savedDataDir_ = engine::AppPaths::DataDir();
    engine::AppPaths::SetDataDir(folder_.Path().string());
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    web_.Start();
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
    engine::DeviceInfo::SetScreen(1280, 720, 160.0f);
    engine::Screen::SetSize(1280, 720);
    // No connection: the age gate takes its built-in settings.
    engine::World::Get().CreateObject("AdManager")->AddComponent<AgeTagManager>()->DownloadAndSetConfig([] {
      return false;
    });
  }
  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    web_.Stop();
    // folder_ is a member and outlives TearDown, so the path changes back while the temporary
    // folder object still exists.
    engine::AppPaths::SetDataDir(savedDataDir_);
    EngineTest::TearDown();
  }

  static engine::GameObject* Spawn(const std::string& path) {
    auto made = engine::Resources::Load<engine::ObjectTemplate>(path);
    EXPECT_TRUE(made) << path;
    return made ? engine::Instantiate(*made) : nullptr;
  }
  static engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << "no " << path;
    return found ? &found->gameObject() : nullptr;
  }
  template <typename T>
  static T* Get(engine::GameObject* root, const std::string& path) {
    // A missing object is reported by Find, while a missing component gives null without a failure
    // of its own.
    engine::GameObject* object = Find(root, path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Runs frames in real time until `done` holds or `limitSeconds` pass; the seconds taken.
  static double RunUntil(const std::function<bool()>& done, double limitSeconds = 6.0) {
    const auto begin = std::chrono::steady_clock::now();
    // The condition is tested before the first frame, so one that already holds costs no frame.
    // Running into the limit is not a failure here: callers test the condition again or compare
    // the returned seconds.
    while (!done() && std::chrono::steady_clock::now() - begin < std::chrono::duration<double>(limitSeconds)) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  static std::string AssetText(const std::string& path) {
    // Binary mode keeps the \r\n pairs that separate the policy's paragraphs. A file that cannot
    // be opened gives an empty text, not a failure.
    std::ifstream in(std::string(VELMO_ASSET_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static engine::KeyValueStore& Store() { return engine::Store::Get(); }

  using Finger = testing_support::UiFinger;
  testing_support::LogCapture log;

 private:
  testing_support::QuickWebRequests web_;
  std::string savedDataDir_;
  testing_support::TempDir folder_{"velmo-consent"};
};

}  // namespace consent_test
