#include "platform/input/tilt.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMaxLean = 90.0f;
constexpr float kLeanRate = 360.0f;
// Seconds over which the accelerometer corrects the gyroscope's estimate.
constexpr float kCorrectionTime = 0.5f;

}  // namespace

void TiltEmulator::Step(float steer, float deltaTime) {
  const float target = math::Clamp(steer, -1.0f, 1.0f) * kMaxLean;
  lean_ = math::MoveTowards(lean_, target, kLeanRate * deltaTime);
}

Vector3 TiltEmulator::Gravity() const {
  const float radians = lean_ * math::kDeg2Rad;
  return {std::sin(radians), -std::cos(radians), 0.0f};
}

void GravityEstimator::Step(const Vector3& accelerometerGravity, const Vector3& rotationRate, float deltaTime) {
  const Vector3 measured = math::Normalized(accelerometerGravity);
  if (!started_) {
    started_ = measured != Vector3(0.0f);
    if (started_) gravity_ = measured;
    return;
  }
  // A direction fixed in the world turns against the device's own rotation.
  Vector3 turned = gravity_ - math::Cross(rotationRate, gravity_) * deltaTime;
  if (measured != Vector3(0.0f)) {
    const float pull = deltaTime / (kCorrectionTime + deltaTime);
    turned += (measured - turned) * pull;
  }
  const Vector3 normalized = math::Normalized(turned);
  if (normalized != Vector3(0.0f)) gravity_ = normalized;
}

Vector3 DeviceToScreen(const Vector3& d, ScreenTurn turn) {
  switch (turn) {
    case ScreenTurn::Portrait: return d;
    case ScreenTurn::PortraitFlipped: return {-d.x, -d.y, d.z};
    // The device's right side points up the screen, its top to the screen's left.
    case ScreenTurn::LandscapeRightUp: return {-d.y, d.x, d.z};
    case ScreenTurn::LandscapeLeftUp: return {d.y, -d.x, d.z};
  }
  return d;
}

}  // namespace engine
