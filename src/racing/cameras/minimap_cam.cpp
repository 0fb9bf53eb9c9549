/*
 * Places its own node straight above the target in LateUpdate, changing the position but not the
 * rotation. It stays where it is until SetTarget has supplied a node.
 */
#include "racing/cameras/minimap_cam.h"

#include "platform/math/vector_math.h"
#include "platform/reflect/type_registry.h"

engine::Ref<MinimapCam> MinimapCam::instance;

void MinimapCam::OnCreate() {
  instance.Reset(this);
  tf.Reset(&gameObject());
}

void MinimapCam::OnDestroy() {
  // Leaves `instance` alone if another camera has claimed it since.
  if (instance.Get() == this) instance.Reset();
}

void MinimapCam::SetTarget(engine::GameObject& node) { target.Reset(&node); }

void MinimapCam::LateUpdate() {
  if (!target || !tf) return;
  tf->transform().SetPosition(target->transform().Position() + engine::Vector3(0, height, 0));
}

void MinimapCam::DeclareType() {

  engine::Reflect<MinimapCam>("MinimapCam").Base<engine::Behaviour>().Field("height", &MinimapCam::height);
}
