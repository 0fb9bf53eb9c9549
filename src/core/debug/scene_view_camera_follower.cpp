/*
 * Registers the type by name with its base, exposing no fields.
 */
#include "core/debug/scene_view_camera_follower.h"

#include "platform/reflect/type_registry.h"

void SceneViewCameraFollower::DeclareType() {
  engine::Reflect<SceneViewCameraFollower>("SceneViewCameraFollower").Base<engine::Behaviour>();
}
