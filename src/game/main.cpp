/*
 * Starts the game from the command line. The game's own switches are taken out first and stored in
 * RaceSwitches, then the engine parses what remains and runs the application with a callback that
 * picks and loads the first scene. Usage errors end with exit code 2, including a bad map that
 * only shows up once the engine is running.
 */
#include <iostream>
#include <string>
#include <vector>

#include "game/setup/game_setup.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scenes/scene_manager.h"
#include "data/race_data.h"
#include "racing/race/game_controller.h"
#include "platform/store/sqlite_key_value_store.h"
#include "racing/race/race_switches.h"

namespace {
constexpr const char* kBootScene = "Boot";

// The game's own switches for tests and benchmarks, taken out of the arguments before the
// engine reads the rest. False with a message on a bad one.
bool TakeGameSwitches(std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--autopilot") {
      RaceSwitches::autopilot = true;
    } else if (arg == "--hunt") {
      // Hunting is a mode of the autopilot, so it switches that on as well.
      RaceSwitches::autopilot = true;
      RaceSwitches::hunt = true;
    } else if (arg == "--map") {
      // A following word that starts with "--" counts as the next switch, so "--map --hunt" is
      // reported as a missing value.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = "missing value for --map";
        return false;
      }
      // Stepping `i` here keeps the value from being read as an argument of its own. If --map is
      // repeated, the last one wins.
      const std::string& id = args[++i];
      if (!RaceSwitches::IsMapIdWellFormed(id)) {
        error = "bad value for --map: \"" + id +
                "\" (a campaign map as mode/map or chapter/mode/map, e.g. beginner/m1)";
        return false;
      }
      RaceSwitches::mapId = id;
    } else {
      rest.push_back(arg);
    }
  }
  // The arguments are replaced only on success, though switches read before a bad one have already
  // been set.
  args = std::move(rest);
  return true;
}

// Ends a headless run once a race is back in the menu and the menu has shown its first pane.
class QuitWhenMenuShown : public engine::Behaviour {
 public:
  void Start() override { engine::Application::Quit(); }
};

void EndHeadlessRunsInTheMenu() {
  engine::SceneManager::Get().sceneLoaded.Add([](const std::string& scene) {
    // The menu can also load before a race, so the scene name alone isn't enough; the current race
    // must be finished too.
    if (scene != GameController::menuSceneName || !RaceData::IsCurrentFinished()) return;
    engine::Log::Info("[App] Back in the menu after the race; the headless run ends");
    // Quitting is left to the component's Start instead of being done inside the scene-loaded
    // handler.
    engine::GameObject::Create("QuitWhenMenuShown")->AddComponent<QuitWhenMenuShown>();
  });
}

std::string UsageText() {
  return engine::UsageText() +
         "  --autopilot           the computer driver also drives the player's car\n"
         "  --hunt                the autopilot, steering at the nearest opponent close ahead\n"
         "  --map ID              race that campaign map (mode/map or chapter/mode/map, e.g.\n"
         "                        beginner/m1) on its track scene, as if the menu had started it\n";
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  // Has to come before ParseCommandLine, which receives only the arguments left over here.
  if (!TakeGameSwitches(args, error)) {
    std::cerr << "velmo: " << error << "\n" << UsageText();
    return 2;
  }
  auto line = engine::ParseCommandLine(args, error);
  if (!line) {
    std::cerr << "velmo: " << error << "\n" << UsageText();
    return 2;
  }
  // Help is answered before output paths are checked or types registered, so it has no other
  // effects.
  if (line->help) {
    std::cout << UsageText();
    return 0;
  }
  if (!engine::CheckOutputPaths(*line, error)) {
    std::cerr << "velmo: " << error << "\n";
    return 2;
  }
  RegisterGameTypes();
  // Without a menu scene a headless run ends when the race is over.
  if (line->headless) {
    RaceSwitches::quitWithoutMenu = true;
    // Added before Run, so the handler is in place when the first scene loads.
    EndHeadlessRunsInTheMenu();
  }
  // The callback can only report failure as false; this flag tells a bad map from other failures,
  // so that main can return 2 for it.
  bool badMap = false;
  const int code = engine::Application::Run(*line, [&] {
    engine::Store::Install(engine::SqliteKeyValueStore::OpenInDataDir());
    InstallAdPolicies();
    std::string scene = line->scene.empty() ? kBootScene : line->scene;
    // Any other scene gets what the boot scene would have run before it.
    if (scene != kBootScene || !RaceSwitches::mapId.empty()) RunStartupWithoutBoot();
    if (!RaceSwitches::mapId.empty()) {
      std::string mapScene;
      std::string mapError;
      // The form of the ID was checked during parsing. This step prepares the race and yields its
      // track scene, or an error text.
      if (!RaceSwitches::PrepareMapRace(RaceSwitches::mapId, mapScene, mapError)) {
        std::cerr << "velmo: bad value for --map: " << mapError << "\n";
        badMap = true;
        return false;
      }
      // An explicit scene is accepted with --map only if it is the map's own track scene; with
      // none given, the map decides.
      if (!line->scene.empty() && line->scene != mapScene) {
        std::cerr << "velmo: --map " << RaceSwitches::mapId << " is raced on scene \"" << mapScene
                  << "\", not \"" << line->scene << "\"\n";
        badMap = true;
        return false;
      }
      scene = mapScene;
    }
    // An unknown scene is logged and stops the start, but leaves badMap unset, so the exit code is
    // the one Run returns.
    if (!engine::SceneManager::Get().SceneExists(scene)) {
      engine::Log::Error(engine::Str("[App] No scene named \"", scene, "\""));
      return false;
    }
    return engine::SceneManager::Get().LoadSceneNow(scene);
  });
  return badMap ? 2 : code;
}
