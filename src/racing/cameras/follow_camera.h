#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Car;

// The chase camera rig of the race: its root follows the chosen car, the camera inside the rig
// looks at the car's look point, and after the race the view swings round to the car's front.
class FollowCamera : public engine::Behaviour {
 public:
  static engine::Ref<FollowCamera> instance;

  static constexpr float rootRotationSpeed = 4.0f;
  static constexpr float finishFieldOfView = 34.0f;

  // The rig's root: this behaviour's own node.
  engine::Ref<engine::GameObject> worldAnchor;
  // Child of the root that turns about its up axis.
  engine::Ref<engine::GameObject> innerAnchor;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> lookTarget;
  int targetID = 0;
  // The camera's node inside the rig.
  engine::Ref<engine::GameObject> camTransform;
  engine::Ref<engine::Camera> cam;
  // The camera's rest position in the inner anchor.
  engine::Vector3 basePosition{0.0f, 2.0f, -6.0f};
  engine::Vector3 currentUp{0.0f, 1.0f, 0.0f};
  bool isRaceFinished = false;

  void Init();
  void OnDestroy() override;
  void LateUpdate() override;

  void RaceFinished();
  void SetTarget(Car& car);
  void Toggle(bool enable);

 private:
  void FinishView(float frame);
};
