// The windowed debug race of city_velmo at 1280x720, every car on the computer driver, for a
// fixed number of frames with no frame-rate cap. Reports the frame times (from the start of a
// frame to its end, the buffer swap included and the pacing sleep left out): median, 99th
// percentile and worst, the first second of loading excluded. Run it on a display, e.g. under
// Xvfb with the software renderer (window_frames.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "game/setup/game_setup.h"
#include "platform/app/application.h"
#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/time/game_time.h"
#include "racing/race/race_switches.h"

namespace {

constexpr const char* kScene = "city_velmo";
constexpr int kFrames = 1500;
constexpr double kWarmUpSeconds = 1.0;

using Clock = std::chrono::steady_clock;

// Times every frame between its first and its last system call.
class FrameClock : public engine::EngineSystem {
 public:
  void BeginFrame() override {
    // The race sets its own frame rate; frames here run back to back.
    engine::Time::SetTargetFrameRate(-1);
    start_ = Clock::now();
  }
  void EndFrame() override {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (engine::Time::UnscaledTimeDouble() > kWarmUpSeconds) times.push_back(ms);
  }
  std::vector<double> times;

 private:
  Clock::time_point start_;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[index];
}

void BM_WindowedRaceFrames(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  RegisterGameTypes();
  RaceSwitches::autopilot = true;
  engine::CommandLine line;
  line.scene = kScene;
  line.seed = 1;
  line.frames = kFrames;
  FrameClock clock;
  int code = 0;
  for (auto _ : state) {
    code = engine::Application::Run(line, [&clock] {
      engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
      InstallAdPolicies();
      RunStartupWithoutBoot();
      engine::World::Get().AddSystem(&clock);
      return engine::SceneManager::Get().LoadSceneNow(kScene);
    });
  }
  engine::World::Get().RemoveSystem(&clock);
  if (code != 0 || clock.times.empty()) state.SkipWithError("the windowed race did not run");
  state.counters["frames"] = static_cast<double>(clock.times.size());
  state.counters["p50_ms"] = Percentile(clock.times, 0.50);
  state.counters["p99_ms"] = Percentile(clock.times, 0.99);
  state.counters["max_ms"] = Percentile(clock.times, 1.0);
}

BENCHMARK(BM_WindowedRaceFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
