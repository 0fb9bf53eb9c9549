/*
 * Keeps the input state between frames: Step moves it forward, and the getters show the result of
 * the latest Step. The references point into this object, so their contents change with the next
 * Step or Reset.
 */
#pragma once
#include <vector>

#include "platform/input/gyroscope.h"
#include "platform/input/input_axes.h"
#include "platform/input/input_frame.h"
#include "platform/input/key_tracker.h"
#include "platform/input/tilt.h"
#include "platform/input/touch_tracker.h"

namespace engine {

// Everything the game can ask of input in one frame, made from that frame's reports.
class InputState {
 public:
  void Step(const InputFrame& frame, float deltaTime);
  void Reset();

  const std::vector<Touch>& Touches() const { return touches_.Touches(); }
  bool MultiTouch() const { return multiTouch_; }
  // Read by the next Step; touches already reported stay as they are.
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
  const Vector2& PointerPosition() const { return pointer_; }
  const KeyTracker& Keys() const { return keys_; }
  const InputAxes& Axes() const { return axes_; }
  Gyroscope& Gyro() { return gyro_; }
  const Vector3& Acceleration() const { return acceleration_; }
  bool Focused() const { return focused_; }

 private:
  TouchTracker touches_;
  KeyTracker keys_;
  InputAxes axes_;
  TiltEmulator emulator_;
  Gyroscope gyro_;
  // Straight down, as the emulator gives with no lean: (sin 0, -cos 0, 0).
  Vector3 acceleration_{0.0f, -1.0f, 0.0f};
  Vector2 pointer_{0.0f};
  bool multiTouch_ = true;
  bool focused_ = true;
};

}  // namespace engine
