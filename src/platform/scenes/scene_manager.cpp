/*
 * Queues scene loads and works on the front one in EndFrame. A request waits in loads_ while its
 * frame count runs down; Read turns its JSON file into a document, and Activate then swaps the
 * world over to it. LoadSceneNow skips the queue and does both steps before it returns, while
 * Reset drops waiting requests without marking them done.
 */
#include "platform/scenes/scene_manager.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/resources/json_asset.h"
#include "platform/resources/object_template.h"
#include "platform/scene/world.h"

namespace engine {
namespace {
constexpr int kFramesNormal = 2;
constexpr int kFramesLowPriority = 6;
std::string ScenePath(const std::string& name) { return "Scenes/" + name; }
}  // namespace

SceneManager& SceneManager::Get() {
  static SceneManager manager;
  return manager;
}

bool SceneManager::SceneExists(const std::string& name) const {
  return !Resources::FindFile(ScenePath(name), {".json"}).empty();
}

void SceneManager::LoadScene(const std::string& name) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->name_ = name;
  // With no frames left to wait, EndFrame reads and activates in one call, once earlier requests
  // are out of the way.
  operation->framesLeft_ = 0;
  loads_.push_back(operation);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 bool lowPriority) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->name_ = name;
  operation->lowPriority_ = lowPriority;
  operation->framesLeft_ = lowPriority ? kFramesLowPriority : kFramesNormal;
  loads_.push_back(operation);
  return operation;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  SceneLoadOperation operation;
  operation.name_ = name;
  if (!Read(operation)) return false;
  Activate(operation);
  return true;
}

bool SceneManager::Read(SceneLoadOperation& operation) {
  if (operation.parsed_) return true;
  // Set before the attempt, so the file is read and parsed once per operation; EndFrame calls Read
  // in each frame and relies on the early return.
  operation.parsed_ = true;
  const std::string file = Resources::FindFile(ScenePath(operation.name_), {".json"});
  auto text = file.empty() ? std::nullopt : Resources::ReadFile(file);
  if (!text) {
    Log::Error(Str("[Scenes] No scene named \"", operation.name_, "\""));
    return false;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    Log::Error(Str("[Scenes] Scene \"", operation.name_, "\" is not valid: ", error));
    return false;
  }
  operation.document_ = std::move(*json);
  operation.succeeded_ = true;
  return true;
}

void SceneManager::Activate(SceneLoadOperation& operation) {
  // The old roots go first; after InstantiateRoots this would also destroy the new scene's own
  // objects.
  World::Get().DestroyNonPersistent();
  activeName_ = operation.name_;
  auto settings = operation.document_.find("settings");
  activeSettings_ = settings != operation.document_.end() && settings->is_object() ? *settings
                                                                                   : Json::object();
  auto objects = operation.document_.find("objects");
  if (objects != operation.document_.end()) {
    InstantiateRoots(*objects, ScenePath(operation.name_));
  }
  // Frees the parsed document, since a caller may hold the operation long afterwards. The settings
  // were copied out above.
  operation.document_ = Json();
  operation.progress_ = 1.0f;
  operation.done_ = true;
  Log::Info(Str("[Scenes] Scene \"", activeName_, "\" loaded"));
  sceneLoaded.Raise(activeName_);
}

void SceneManager::EndFrame() {
  if (loads_.empty()) return;
  // Requests are served one after another, in the order they were made.
  auto operation = loads_.front();
  if (operation->framesLeft_ > 0) {
    if (!Read(*operation)) {
      // Ends the wait of a routine on this operation; succeeded_ stays false and the old scene is
      // untouched.
      operation->done_ = true;
      loads_.erase(loads_.begin());
      return;
    }
    const int total = operation->lowPriority_ ? kFramesLowPriority : kFramesNormal;
    operation->framesLeft_ -= 1;
    // With a total of 2, progress goes 0.45, 0.9, and the third call activates; with 6 it climbs
    // by 0.15 and the seventh activates.
    operation->progress_ = 0.9f * static_cast<float>(total - operation->framesLeft_) / total;
    return;
  }
  // Removed before activation, so a sceneLoaded listener that calls Reset or LoadScene meets a
  // queue without this request. The local shared_ptr keeps the operation alive.
  loads_.erase(loads_.begin());
  if (Read(*operation)) {
    Activate(*operation);
  } else {
    operation->done_ = true;
  }
}

void SceneManager::Reset() {
  loads_.clear();
  activeName_.clear();
  activeSettings_ = Json::object();
}

namespace {
const GlobalState::SignUp reset([] {
  SceneManager::Get().Reset();
});
}  // namespace

}  // namespace engine
