#include "racing/cameras/follow_camera.h"

#include "platform/time/game_time.h"
#include "racing/race/game_controller.h"
#include "racing/vehicle/car.h"

engine::Ref<FollowCamera> FollowCamera::instance;

namespace math = engine::math;

namespace {

// The finish view looks at the car from its front, three-quarters to the side.
const engine::Quaternion kFinishAnchorRotation(0.1956599f, -0.009833815f, 0.976401f, 0.0908943f);
const engine::Vector3 kFinishCameraPosition(-0.1522874f, 0.8647543f, -3.38911f);
const engine::Quaternion kFinishCameraRotation(0.9982956f, 0.04715635f, -0.03434528f, 0.001621641f);

}  // namespace

void FollowCamera::Init() {
  worldAnchor.Reset(&gameObject());
  instance.Reset(this);
  cam.Reset(camTransform ? camTransform->GetComponent<engine::Camera>() : nullptr);
  GameController::RaceFinishedEvent.Remove(this, &FollowCamera::RaceFinished);
  GameController::RaceFinishedEvent.Add(this, &FollowCamera::RaceFinished);
}

void FollowCamera::OnDestroy() {
  GameController::RaceFinishedEvent.Remove(this, &FollowCamera::RaceFinished);
  if (instance.Get() == this) instance.Reset();
}

void FollowCamera::RaceFinished() { isRaceFinished = true; }

void FollowCamera::SetTarget(Car& car) {
  target.Reset(&car.gameObject());
  lookTarget = car.cameraLookPoint ? car.cameraLookPoint : target;
  targetID = car.id;
  currentUp = car.transform().Up();
}

void FollowCamera::Toggle(bool enable) {
  if (cam) cam->SetEnabled(enable);
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  const float frame = engine::Time::DeltaTime();
  engine::Transform& root = transform();
  const engine::Transform& car = target->transform();
  root.SetPosition(car.Position());
  root.SetRotation(math::Slerp(root.Rotation(), car.Rotation(), rootRotationSpeed * frame));
  if (isRaceFinished) {
    FinishView(frame);
    return;
  }
  if (!camTransform) return;
  engine::Transform& camNode = camTransform->transform();
  camNode.SetLocalPosition(basePosition);
  currentUp = math::Lerp(currentUp, car.Up(), frame);
  const engine::GameObject* look = lookTarget ? lookTarget.Get() : target.Get();
  camNode.LookAt(look->transform().Position(), currentUp);
}

void FollowCamera::FinishView(float frame) {
  if (innerAnchor) {
    engine::Transform& anchor = innerAnchor->transform();
    anchor.SetLocalRotation(math::Slerp(anchor.LocalRotation(), kFinishAnchorRotation, frame));
  }
  if (camTransform) {
    engine::Transform& camNode = camTransform->transform();
    camNode.SetLocalPosition(math::Lerp(camNode.LocalPosition(), kFinishCameraPosition, frame));
    camNode.SetLocalRotation(math::Slerp(camNode.LocalRotation(), kFinishCameraRotation, frame));
  }
  if (cam) cam->fieldOfView = math::Lerp(cam->fieldOfView, finishFieldOfView, frame);
}
