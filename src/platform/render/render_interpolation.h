#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/component.h"

namespace engine {

// Smooths the drawn pose of an object that moves in fixed steps (a physics body): the render
// system records its world pose after every fixed step, and renderers on the object and below
// it are drawn between the last two recorded poses by the fraction of the step that has passed.
// Only the picture moves; the transform keeps the stepped pose. A pose set outside the fixed
// steps (a teleport) is drawn at once, without sliding there.
class RenderInterpolation : public Component {
 public:
  static void DeclareType();

  // Called by the render system: at the start of a frame (a pose changed since the last step
  // was set by hand, so the object snaps to it), and after each fixed step (the render system
  // runs after the physics, so it sees the step's result).
  void BeginFrame();
  void RecordFixedPose();
  // Forgets the previous pose: the next frames draw the current one.
  void Snap();

  // The pose as drawn this frame (cameras that follow the object can use it).
  Vector3 VisualPosition() const;
  Quaternion VisualRotation() const;
  // Moves a matrix of the stepped pose onto the drawn one.
  Matrix4 VisualCorrection() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // True when the transform no longer stands at the last recorded pose.
  bool MovedSinceStep() const;

  bool hasPose_ = false;
  Vector3 previousPosition_{0.0f};
  Vector3 currentPosition_{0.0f};
  Quaternion previousRotation_{1, 0, 0, 0};
  Quaternion currentRotation_{1, 0, 0, 0};
};

}  // namespace engine
