#include "racing/cameras/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/cameras/camera_culling_distance_adjuster.h"
#include "racing/cameras/finish_line_material_adjuster.h"
#include "racing/cameras/follow_camera.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/cameras/skybox_setter.h"
#include "racing/cameras/track_bg_control.h"

void RegisterRacingCameraTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<FollowCamera>("FollowCamera")
      .Base<Behaviour>()
      .Field("innerAnchor", &FollowCamera::innerAnchor)
      .Field("camTransform", &FollowCamera::camTransform)
      .Field("basePosition", &FollowCamera::basePosition)
      .Field("dynamicMoveMagnitude", &FollowCamera::dynamicMoveMagnitude)
      .Field("baseShakeMagnitude", &FollowCamera::baseShakeMagnitude)
      .Field("nitroShakeMagnitude", &FollowCamera::nitroShakeMagnitude)
      .Field("shakeDecay", &FollowCamera::shakeDecay)
      .Field("minFOV", &FollowCamera::minFOV)
      .Field("maxFOV", &FollowCamera::maxFOV)
      .Field("nitroBoostFOV", &FollowCamera::nitroBoostFOV);

  Reflect<MinimapCam>("MinimapCam").Base<Behaviour>().Field("height", &MinimapCam::height);

  Reflect<TrackBGControl>("TrackBGControl")
      .Base<Behaviour>()
      .Field("trackExtent1", &TrackBGControl::trackExtent1)
      .Field("trackExtent2", &TrackBGControl::trackExtent2)
      .Field("extent1", &TrackBGControl::extent1)
      .Field("extent2", &TrackBGControl::extent2)
      .Field("playerCamera", &TrackBGControl::playerCamera)
      .Field("bgCamera", &TrackBGControl::bgCamera)
      .Field("skysphere", &TrackBGControl::skysphere);

  Reflect<CameraCullingDistanceAdjuster>("CameraCullingDistanceAdjuster")
      .Base<Behaviour>()
      .Field("cullingDistances", &CameraCullingDistanceAdjuster::cullingDistances);
  Reflect<SkyboxSetter>("SkyboxSetter").Base<Behaviour>().Field("skybox", &SkyboxSetter::skybox);
  Reflect<FinishLineMaterialAdjuster>("FinishLineMaterialAdjuster").Base<Behaviour>();
}
