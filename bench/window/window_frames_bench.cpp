// The windowed debug race of city_velmo at 1280x720, every car on the computer driver, for a
// fixed number of frames with no frame-rate cap. Reports the frame times (from the start of a
// frame to its end, the buffer swap included and the pacing sleep left out): median, 99th
// percentile and worst, the first second of loading excluded. Run it on a display, e.g. under
// Xvfb with the software renderer (window_frames.sh). Beside the times, counts that a busy
// machine does not move: draw items and triangles per frame, the process's CPU time per frame
// (the renderer's threads included) and, with VELMO_COUNT_SAMPLES=1, the samples that passed the
// depth test per frame (an occlusion query around each frame).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/setup/game_setup.h"
#include "platform/app/application.h"
#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/render/render_system.h"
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

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Times every frame between its first and its last system call, and sums the counts of the
// frames timed.
class FrameClock : public engine::EngineSystem {
 public:
  explicit FrameClock(bool countSamples) : countSamples_(countSamples) {}
  void BeginFrame() override {
    // The race sets its own frame rate; frames here run back to back.
    engine::Time::SetTargetFrameRate(-1);
    if (countSamples_ && engine::RenderSystem::Get().HasGpu()) {
      if (!query_) glGenQueries(1, &query_);
      glBeginQuery(GL_SAMPLES_PASSED, query_);
    }
    cpuStart_ = ProcessCpuMs();
    start_ = Clock::now();
  }
  void EndFrame() override {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    const double cpu = ProcessCpuMs() - cpuStart_;
    GLuint samples = 0;
    if (query_) {
      glEndQuery(GL_SAMPLES_PASSED);
      glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
    }
    if (engine::Time::UnscaledTimeDouble() <= kWarmUpSeconds) return;
    times.push_back(ms);
    cpuMs += cpu;
    const engine::RenderStats& stats = engine::RenderSystem::Get().LastStats();
    items += stats.drawn;
    triangles += static_cast<double>(stats.triangles);
    this->samples += samples;
  }
  std::vector<double> times;
  double cpuMs = 0, items = 0, triangles = 0, samples = 0;

 private:
  bool countSamples_;
  GLuint query_ = 0;
  Clock::time_point start_;
  double cpuStart_ = 0;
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
  line.frames = std::getenv("HX_FRAMES") ? std::atoi(std::getenv("HX_FRAMES")) : kFrames;
  const char* count = std::getenv("VELMO_COUNT_SAMPLES");
  FrameClock clock(count && std::string(count) == "1");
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
  const double frames = static_cast<double>(clock.times.size());
  state.counters["cpu_ms"] = clock.cpuMs / frames;
  state.counters["items"] = clock.items / frames;
  state.counters["triangles"] = clock.triangles / frames;
  if (clock.samples > 0) state.counters["samples"] = clock.samples / frames;
}

BENCHMARK(BM_WindowedRaceFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
