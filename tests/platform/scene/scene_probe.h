#pragma once
#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace scene_test {

// Writes "object:Callback" into the shared log for every callback it receives.
class Probe : public engine::Behaviour {
 public:
  static inline std::vector<std::string>* sharedLog = nullptr;
  bool logUpdates = false;

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (logUpdates) Note("Fixed");
  }
  void Update() override {
    if (logUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) Note("Late");
  }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* what) {
    if (sharedLog) sharedLog->push_back(gameObject().Name() + ":" + what);
  }
};

// A plain component without callbacks of its own.
class Tagalong : public engine::Component {};

// Clean engine with the probe types registered.
class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // An object named `name` (under `parent`) carrying a probe.
  Probe* MakeProbe(const std::string& name, engine::GameObject* parent = nullptr);
  std::vector<std::string> log;
};

}  // namespace scene_test
