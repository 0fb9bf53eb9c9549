#pragma once
#include "platform/math/vector_math.h"

namespace engine {

// Vectors of tilt are in the screen's frame (x right, y up, z out of the screen towards the
// player) and in units of standard gravity.

// Tilt for a machine without motion sensors: the steering keys or a stick lean the gravity
// vector left or right of straight down, up to lying on its side, at 360 degrees a second.
class TiltEmulator {
 public:
  // `steer`: -1 (full left) .. 1 (full right).
  void Step(float steer, float deltaTime);
  Vector3 Gravity() const;

 private:
  float lean_ = 0.0f;
};

// Gravity from a gyroscope and an accelerometer: the rotation rate turns the estimate as the
// device turns, and the accelerometer pulls it back slowly so that it does not drift.
class GravityEstimator {
 public:
  // `accelerometerGravity`: the direction the accelerometer says is down; `rotationRate`:
  // radians a second about each axis, counter-clockwise seen from the axis' positive end.
  void Step(const Vector3& accelerometerGravity, const Vector3& rotationRate, float deltaTime);
  Vector3 Gravity() const { return gravity_; }

 private:
  Vector3 gravity_{0.0f, -1.0f, 0.0f};
  bool started_ = false;
};

// How the screen is turned against the device's natural (portrait) orientation.
enum class ScreenTurn { Portrait, PortraitFlipped, LandscapeRightUp, LandscapeLeftUp };

// A device-frame vector seen in the screen's frame.
Vector3 DeviceToScreen(const Vector3& device, ScreenTurn turn);

}  // namespace engine
