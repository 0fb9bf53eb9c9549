#include <iostream>
#include <string>
#include <vector>

#include "core/app_state_event_dispatcher.h"
#include "core/escape_button_handler.h"
#include "core/register_types.h"
#include "core/sfx_manager.h"
#include "data/data_manager.h"
#include "data/options.h"
#include "data/player_data.h"
#include "data/register_types.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/register_types.h"
#include "platform/base/log.h"
#include "platform/render/register_types.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/sqlite_key_value_store.h"
#include "racing/race/global_init.h"
#include "racing/race/register_types.h"
#include "racing/vehicle/register_types.h"

namespace {
constexpr const char* kBootScene = "Boot";

void RegisterGameTypes() {
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
}

// The start-up phases as far as the layers below the front end go, so that a track scene
// started on its own has its settings, profile, data root and sounds. Each runs once.
void HandDownStartupPhases() {
  GlobalInit::init = [] {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    EscapeButtonHandler::Init();
    Options::Load();
    PlayerData::Load();
    DataManager::Init();
  };
  GlobalInit::lateInit = [] {
    static bool lateInitialized = false;
    if (lateInitialized) return;
    lateInitialized = true;
    AppStateEventDispatcher::Create();
    SFXManager::Create();
  };
}
}  // namespace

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
  RegisterGameTypes();
  HandDownStartupPhases();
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
