// A whole headless race as the game runs it: the debug race of city_velmo, four cars, every one
// driven by the computer driver (the player's car too), from loading the scene until the race
// is over and asks for the menu. Reports the race seconds simulated per wall-clock second and
// the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "game/setup/game_setup.h"
#include "platform/app/application.h"
#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/time/game_time.h"
#include "racing/race/race_switches.h"

namespace {

constexpr const char* kScene = "city_velmo";

void Prepare() {
  engine::Log::SetStderr(false);
  engine::AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  RegisterGameTypes();
  RaceSwitches::autopilot = true;
  RaceSwitches::quitWithoutMenu = true;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The application's state outlives a run (registrations, the start-up phases), so the race
// runs once per process.
void BM_HeadlessAutopilotRace(benchmark::State& state) {
  Prepare();
  engine::CommandLine line;
  line.headless = true;
  line.scene = kScene;
  line.seed = 1;
  line.seconds = 900.0;
  double simulated = 0;
  double wall = 0;
  int code = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    code = engine::Application::Run(line, [] {
      engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
      InstallAdPolicies();
      RunStartupWithoutBoot();
      return engine::SceneManager::Get().LoadSceneNow(kScene);
    });
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated = engine::Time::UnscaledTimeDouble();
    state.SetIterationTime(wall);
  }
  if (code != 0) state.SkipWithError("the race did not run");
  state.counters["race_s"] = simulated;
  state.counters["race_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_HeadlessAutopilotRace)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
