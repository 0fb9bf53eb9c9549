/*
 * Blends the last two recorded fixed-step poses into the pose to draw. RecordFixedPose moves the
 * current pose to previous after each step, and the Visual methods blend the pair by
 * Time::FixedStepAlpha(). Each of them first asks MovedSinceStep and falls back to the live
 * transform when the recorded poses no longer describe it.
 */
#include "platform/render/render_interpolation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/reflect/type_registry.h"
#include "platform/render/render_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

namespace engine {
namespace {

Matrix4 Pose(const Vector3& position, const Quaternion& rotation) {
  return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
}

}  // namespace

void RenderInterpolation::RecordFixedPose() {
  const Vector3 position = transform().Position();
  const Quaternion rotation = transform().Rotation();
  // With no earlier pose both ends get the same value, so the first blend stands still instead of
  // sliding in from the origin.
  if (!hasPose_) {
    previousPosition_ = position;
    previousRotation_ = rotation;
    hasPose_ = true;
  } else {
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
  }
  currentPosition_ = position;
  currentRotation_ = rotation;
}

void RenderInterpolation::Snap() { hasPose_ = false; }

void RenderInterpolation::BeginFrame() {
  if (hasPose_ && MovedSinceStep()) Snap();
}

bool RenderInterpolation::MovedSinceStep() const {
  constexpr float kEpsilon = 1e-5f;
  // The sign of the dot product is dropped because q and -q are the same rotation.
  return !hasPose_ || math::SqrMagnitude(transform().Position() - currentPosition_) > kEpsilon * kEpsilon ||
         std::fabs(glm::dot(transform().Rotation(), currentRotation_)) < 1.0f - kEpsilon;
}

Vector3 RenderInterpolation::VisualPosition() const {
  if (MovedSinceStep()) return transform().Position();
  return math::LerpUnclamped(previousPosition_, currentPosition_, Time::FixedStepAlpha());
}

Quaternion RenderInterpolation::VisualRotation() const {
  if (MovedSinceStep()) return transform().Rotation();
  return math::Slerp(previousRotation_, currentRotation_, Time::FixedStepAlpha());
}

Matrix4 RenderInterpolation::VisualCorrection() const {
  if (MovedSinceStep()) return Matrix4(1.0f);
  // Undoes the stepped pose, then applies the drawn one; scale is in neither, so it stays in the
  // matrix being corrected. Going from x = 0 to 1 at alpha 0.25, the drawn x is 0.25, a shift of
  // -0.75.
  return Pose(VisualPosition(), VisualRotation()) * glm::inverse(Pose(currentPosition_, currentRotation_));
}

void RenderInterpolation::OnCreate() { RenderRegistry::Get().interpolations.Add(this); }
void RenderInterpolation::OnDestroy() { RenderRegistry::Get().interpolations.Remove(this); }

void RenderInterpolation::DeclareType() {
  Reflect<RenderInterpolation>("RenderInterpolation").Base<Component>();
}

}  // namespace engine
