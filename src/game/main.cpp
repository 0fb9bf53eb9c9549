#include <iostream>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/register_types.h"
#include "platform/base/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/sqlite_key_value_store.h"

namespace {
constexpr const char* kBootScene = "Boot";
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto line = engine::ParseCommandLine(args, error);
  if (!line) {
    std::cerr << "velmo: " << error << "\n" << engine::UsageText();
    return 2;
  }
  if (line->help) {
    std::cout << engine::UsageText();
    return 0;
  }
  engine::RegisterPlatformTypes();
  return engine::Application::Run(*line, [&] {
    engine::Store::Install(engine::SqliteKeyValueStore::OpenInDataDir());
    const std::string scene = line->scene.empty() ? kBootScene : line->scene;
    if (!engine::SceneManager::Get().SceneExists(scene)) {
      engine::Log::Error(engine::Str("[App] No scene named \"", scene, "\""));
      return false;
    }
    return engine::SceneManager::Get().LoadSceneNow(scene);
  });
}
