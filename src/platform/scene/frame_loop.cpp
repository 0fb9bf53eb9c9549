/*
 * Drives World, the engine systems, delayed calls and routines through one frame, with as many
 * fixed steps as Time::BeginFrame returns, possibly none.
 */
#include "platform/scene/frame_loop.h"

#include "platform/scene/world.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "platform/time/game_time.h"

namespace engine {

void FrameLoop::RunFrame(double realDelta) {
  World& world = World::Get();
  // Iterates over a copy, so a system added or removed by a callback does not invalidate the loop.
  for (EngineSystem* system : std::vector(world.Systems())) system->BeginFrame();

  const int steps = Time::BeginFrame(realDelta);
  for (int i = 0; i < steps; ++i) {
    Time::BeginFixedStep();
    world.RunStarts();
    world.RunFixedUpdate();
    for (EngineSystem* system : std::vector(world.Systems())) system->FixedStep();
    Time::EndFixedStep();
  }

  world.RunStarts();
  world.RunUpdate();
  CallScheduler::Main().RunDue();
  RoutineRunner::Main().Tick();
  world.RunLateUpdate();
  for (EngineSystem* system : std::vector(world.Systems())) system->Render();
  world.ProcessDestroyed();
  for (EngineSystem* system : std::vector(world.Systems())) system->EndFrame();
}

void FrameLoop::RunFrames(int frames, float frameDelta) {
  for (int i = 0; i < frames; ++i) RunFrame(frameDelta);
}

void FrameLoop::RunSeconds(float seconds, float frameDelta) {
  // The small slack absorbs rounding: four frames of 0.25 that sum to 0.9999999 still complete one
  // second without a fifth.
  const double end = Time::UnscaledTimeDouble() + seconds - 1e-6;
  while (Time::UnscaledTimeDouble() < end) RunFrame(frameDelta);
}

}  // namespace engine
