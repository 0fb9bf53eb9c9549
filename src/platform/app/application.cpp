/*
 * Runs the program from the parsed options to the exit code. Run applies log, paths, platform and
 * seed first, then starts the services, calls the game's start function and loops over frames
 * until a quit or a limit ends it. Teardown goes the other way: screenshot, quit broadcast, ads,
 * world, then services.
 */
#include "platform/app/application.h"

#include <chrono>
#include <thread>

#include "platform/adsdk/ad_sdk.h"
#include "platform/app/app_lifecycle.h"
#include "platform/app/platform_systems.h"
#include "platform/base/app_paths.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/runtime_platform.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/game_time.h"

namespace engine {
namespace {
bool quitRequested = false;
CommandLine options;
}  // namespace

void Application::Quit() { quitRequested = true; }
const CommandLine& Application::Options() { return options; }

int Application::Run(const CommandLine& line, const std::function<bool()>& start) {
  options = line;
  // Clears what an earlier run left behind. A Quit from within start still counts: the loop then
  // runs no frame.
  quitRequested = false;
  if (!line.logFile.empty() && !Log::SetFile(line.logFile)) {
    Log::Error(Str("[App] Cannot write the log file ", line.logFile));
  }
  if (!line.dataDir.empty()) AppPaths::SetDataDir(line.dataDir);
  Log::Info(Str("[App] Assets from ", AppPaths::AssetRoot()));
  // The name must be one that FromName knows, since the result is dereferenced unchecked;
  // ParseCommandLine refuses others.
  Platform::Set(*Platform::FromName(line.platform));
  Platform::SetHeadless(line.headless);
  Random::Shared().Seed(line.seed.value_or(static_cast<uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count())));
  if (line.headless) Time::SetFixedFrameDelta(1.0f / 60.0f);
  StartPlatformSystems(line.headless, !line.screenshot.empty());
  World::Get().AddSystem(&SceneManager::Get());

  if (!start()) {
    World::Get().Reset();
    StopPlatformSystems();
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int64_t frames = 0;
  // The limits are checked before each frame, so that --frames 0 runs none.
  auto limitReached = [&] {
    // Summed frame times can land a hair under the limit; the 1e-9 keeps that rounding from
    // costing an extra frame.
    return (line.frames && frames >= *line.frames) ||
           (line.seconds && Time::UnscaledTimeDouble() + 1e-9 >= *line.seconds);
  };
  while (!quitRequested && !AppLifecycle::Get().QuitPending() && !limitReached()) {
    const auto now = Clock::now();
    const double realDelta = std::chrono::duration<double>(now - last).count();
    last = now;
    FrameLoop::RunFrame(realDelta);
    ++frames;
    const int fps = Time::TargetFrameRate();
    if (!line.headless && fps > 0) {
      // Counted from the start of the frame, so work shortens the sleep: at 60 fps a frame that
      // took 5 ms sleeps about 11.7 ms, and one that overran does not sleep.
      const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(frameEnd);
    }
  }
  int exitCode = 0;
  // Must come before StopPlatformSystems, which shuts the renderer down.
  if (!line.screenshot.empty() && !SaveScreenshot(line.screenshot)) exitCode = 1;
  // After Quit or a used-up limit nobody has told the behaviours yet, so they hear of it here
  // while the world still holds them.
  if (!AppLifecycle::Get().QuitPending()) AppLifecycle::Get().QuitRequested();
  // The ads SDK's thread is joined before the objects its callbacks belong to go.
  AdSdk::ResetShared();
  World::Get().Reset();
  StopPlatformSystems();
  Log::Info(Str("[App] Stopped after ", frames, " frames"));
  Log::CloseFile();
  return exitCode;
}

}  // namespace engine
