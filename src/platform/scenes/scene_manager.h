#pragma once
#include <memory>
#include <string>

#include "platform/events/event.h"
#include "platform/reflect/field_codec.h"
#include "platform/schedule/async_operation.h"
#include "platform/scene/engine_system.h"

namespace engine {

// A scene load in progress. Progress reaches 1, and IsDone() true, only once the new scene is
// the active one.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override { return progress_; }
  // False when the scene could not be read; the old scene then stays.
  bool Succeeded() const { return succeeded_; }
  const std::string& SceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  bool lowPriority_ = false;
  bool done_ = false;
  bool succeeded_ = false;
  float progress_ = 0;
  int framesLeft_ = 0;
  Json document_;
  bool parsed_ = false;
};

// Scenes by name from "Scenes/NAME.json" below the resource root: {"objects": [...],
// "settings": {...}}. Loading replaces every object that is not persistent; the switch happens
// at the end of a frame, after deferred destruction.
class SceneManager : public EngineSystem {
 public:
  static SceneManager& Get();

  // Loads at the end of this frame.
  void LoadScene(const std::string& name);
  // Loads over a few frames (more with the low-priority hint).
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, bool lowPriority = false);
  // Loads at once (start-up and tests). False when the scene cannot be read.
  bool LoadSceneNow(const std::string& name);

  const std::string& ActiveSceneName() const { return activeName_; }
  // The active scene's "settings" object (sky, fog...); empty when it has none.
  const Json& ActiveSceneSettings() const { return activeSettings_; }
  bool SceneExists(const std::string& name) const;

  // Raised with the scene's name once a scene has become active.
  Event<const std::string&> sceneLoaded;

  void EndFrame() override;
  void Reset();

 private:
  bool Read(SceneLoadOperation& operation);
  void Activate(SceneLoadOperation& operation);

  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  std::string activeName_;
  Json activeSettings_ = Json::object();
};

}  // namespace engine
