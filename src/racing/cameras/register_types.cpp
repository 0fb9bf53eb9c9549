#include "racing/cameras/register_types.h"

#include "platform/reflect/type_registry.h"
#include "racing/cameras/follow_camera.h"

void RegisterRacingCameraTypes() {
  using engine::Behaviour;
  using engine::Reflect;

  Reflect<FollowCamera>("FollowCamera")
      .Base<Behaviour>()
      .Field("innerAnchor", &FollowCamera::innerAnchor)
      .Field("camTransform", &FollowCamera::camTransform)
      .Field("basePosition", &FollowCamera::basePosition);
}
