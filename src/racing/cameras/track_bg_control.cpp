/*
 * Measures the track and its backdrop model once, then repeats the player camera's pose and field
 * of view on the backdrop camera every LateUpdate. Init is tried on creation and again each frame
 * until all its references are there, for instance after SetPlayerCamera has delivered the camera.
 * After that the corners are not read again, so moving them has no effect.
 */
#include "racing/cameras/track_bg_control.h"

#include "platform/reflect/type_registry.h"

engine::Ref<TrackBGControl> TrackBGControl::instance;

namespace math = engine::math;

namespace {

// A flat extent (a track without height) maps with scale 1 instead of dividing by 0.
engine::Vector3 NonZeroAxes(engine::Vector3 v) {
  // Differences keep their sign, so the corners may be given in either order as long as both pairs
  // use the same one.
  for (int axis = 0; axis < 3; ++axis) {
    if (math::Approximately(v[axis], 0.0f)) v[axis] = 1.0f;
  }
  return v;
}

}  // namespace

void TrackBGControl::OnCreate() {
  instance.Reset(this);
  Init();
}

void TrackBGControl::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

bool TrackBGControl::Init() {
  if (playerCamera) playerCameraTransform.Reset(&playerCamera->gameObject());
  if (bgCamera) bgCameraTransform.Reset(&bgCamera->gameObject());
  if (!trackExtent1 || !trackExtent2 || !extent1 || !extent2 || !playerCamera || !bgCamera) return false;
  trackExtent1Pos = trackExtent1->transform().Position();
  trackExtent2Pos = trackExtent2->transform().Position();
  // The backdrop corners are read in local space and the track corners in world space; Mirror
  // writes local positions to match.
  extent1Pos = extent1->transform().LocalPosition();
  extent2Pos = extent2->transform().LocalPosition();
  trackSize = NonZeroAxes(trackExtent2Pos - trackExtent1Pos);
  size = NonZeroAxes(extent2Pos - extent1Pos);
  totalSize = size / trackSize;
  initialized = true;
  return true;
}

void TrackBGControl::SetPlayerCamera(engine::Camera& camera) {
  playerCamera.Reset(&camera);
  // Both references change together because Mirror takes the pose from one and the field of view
  // from the other. The scale does not depend on the camera, so no new Init is needed.
  playerCameraTransform.Reset(&camera.gameObject());
}

void TrackBGControl::LateUpdate() {
  if (!initialized && !Init()) return;
  Mirror();
}

void TrackBGControl::Mirror() {
  if (!playerCamera || !bgCamera || !playerCameraTransform || !bgCameraTransform) return;
  const engine::Transform& player = playerCameraTransform->transform();
  engine::Transform& bg = bgCameraTransform->transform();
  // If track x runs from 100 to 500 and the model's from 0 to 4, the scale is 0.01 and a player at
  // 300 lands at 2.
  const engine::Vector3 local = extent1Pos + (player.Position() - trackExtent1Pos) * totalSize;
  bg.SetLocalPosition(local);
  bg.SetRotation(player.Rotation());
  bgCamera->fieldOfView = playerCamera->fieldOfView;
  // The sky moves with the backdrop camera, so the camera never gets closer to it.
  if (skysphere) skysphere->transform().SetLocalPosition(local);
}

void TrackBGControl::DeclareType() {

  engine::Reflect<TrackBGControl>("TrackBGControl")
      .Base<engine::Behaviour>()
      .Field("trackExtent1", &TrackBGControl::trackExtent1)
      .Field("trackExtent2", &TrackBGControl::trackExtent2)
      .Field("extent1", &TrackBGControl::extent1)
      .Field("extent2", &TrackBGControl::extent2)
      .Field("playerCamera", &TrackBGControl::playerCamera)
      .Field("bgCamera", &TrackBGControl::bgCamera)
      .Field("skysphere", &TrackBGControl::skysphere);
}
