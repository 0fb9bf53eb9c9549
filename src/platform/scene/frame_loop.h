#pragma once

namespace engine {

// One frame of the game, in the engine's fixed order: systems' BeginFrame (input); fixed steps
// (each: starts, fixed updates, systems' FixedStep = physics and its callbacks); starts; update;
// due delayed calls; routines; late update; systems' Render; deferred destruction; systems'
// EndFrame (scene switches).
class FrameLoop {
 public:
  // `realDelta`: wall seconds since the last frame (ignored in fixed-delta mode).
  static void RunFrame(double realDelta);
  // Runs frames with the fixed frame delta until `frames` have passed (tests).
  static void RunFrames(int frames, float frameDelta = 1.0f / 60.0f);
  // Runs frames of `frameDelta` until `seconds` of unscaled time have passed (tests).
  static void RunSeconds(float seconds, float frameDelta = 1.0f / 60.0f);
};

}  // namespace engine
