/*
 * Runs a repeating shine: StartShining starts a routine that moves the material's progress frame
 * by frame, and the routine then schedules StartShining again after the delay.
 */
#include "frontend/menus/shine_ad_colony.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace {
constexpr float kSweepFrom = 1.4f;
constexpr float kSweepEnd = -0.4f;
constexpr const char* kProgress = "_Progress";
}  // namespace

void ShineAdColony::StartShining() {
  StartRoutine("StartShiningRoutine");
  started = true;
}

void ShineAdColony::StopShining() { CancelInvoke("StartShining"); }

engine::Routine ShineAdColony::StartShiningRoutine() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  const auto material = renderer ? renderer->Material() : nullptr;
  for (float t = 0.0f; t < shineTime; t += engine::Time::DeltaTime()) {
    // Falls from 1.4 towards 0: with a shineTime of 1, t = 0.5 gives 0.7. A shineTime of 0 skips
    // the loop, so nothing is divided by it.
    val = kSweepFrom - kSweepFrom * t / shineTime;
    if (material) material->SetFloat(kProgress, val);
    co_await engine::NextFrame();
  }
  // Jumps to the end value of -0.4, which the loop itself does not reach.
  if (material) material->SetFloat(kProgress, kSweepEnd);
  // The flag is read once per sweep, so setting it lets a running sweep finish.
  if (!stop) Invoke("StartShining", restartDelay);
}

void ShineAdColony::DeclareType() {
  engine::Reflect<ShineAdColony>("ShineAdColony")
      .Base<engine::Behaviour>()
      .Field("shineTime", &ShineAdColony::shineTime)
      .Field("stop", &ShineAdColony::stop)
      .Method("StartShining", &ShineAdColony::StartShining)
      .Method("StopShining", &ShineAdColony::StopShining)
      .Routine("StartShiningRoutine", &ShineAdColony::StartShiningRoutine);
}
