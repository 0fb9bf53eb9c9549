#pragma once
#include <cstdint>

namespace engine {

// Game time of the main loop. Scaled time stands still at time scale 0; fixed steps of
// FixedDeltaTime() are taken from an accumulator of scaled time. In fixed-delta mode (headless
// runs) every frame lasts exactly the fixed frame delta, so runs repeat exactly.
class Time {
 public:
  // Seconds of the current frame (inside a fixed step: the fixed step length), scaled.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Scaled seconds since start (the fixed-step time inside a fixed step).
  static float GameTime();
  static double GameTimeDouble();
  static float UnscaledTime();
  static double UnscaledTimeDouble();
  // Wall-clock seconds since start (never scaled, not frozen by the fixed-delta mode).
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negatives clamp to 0
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();
  static int64_t FrameCount();
  static int TargetFrameRate();  // -1: as fast as possible
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep();

  // Fixed-delta mode: every frame advances by exactly `frameDelta` seconds of unscaled time.
  static void SetFixedFrameDelta(float frameDelta);  // 0 switches it off
  static float FixedFrameDelta();

  // --- driven by the main loop ---
  // Starts a frame that lasted `realDelta` wall seconds (ignored in fixed-delta mode) and
  // returns how many fixed steps to run before the frame's update.
  static int BeginFrame(double realDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  // The fraction of a fixed step left in the accumulator, for render interpolation.
  static float FixedStepAlpha();

  // Back to the state at start (tests).
  static void Reset();
};

}  // namespace engine
