/*
 * Works out a collider shape's position, rotation and scale, in the world or relative to a body's
 * object.
 */
#include "platform/physics/shape_pose.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace engine {

Pose ShapeWorldPose(const Collider& collider) {
  const Transform& t = collider.transform();
  return Pose{t.TransformPoint(collider.Center()), t.Rotation(), t.LossyScale()};
}

Pose ShapePoseInBody(const Collider& collider, const Transform& bodyNode) {
  Vector3 position = collider.Center();
  Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
  Vector3 scale(1.0f);
  // Climbs from the collider to just below bodyNode. A centre of (1, 0, 0) under local scale 2 and
  // position (0, 3, 0) becomes (2, 3, 0).
  for (const Transform* t = &collider.transform(); t && t != &bodyNode; t = t->Parent()) {
    position = t->LocalPosition() + t->LocalRotation() * (t->LocalScale() * position);
    rotation = t->LocalRotation() * rotation;
    scale = t->LocalScale() * scale;
  }
  const Vector3 bodyScale = bodyNode.LossyScale();
  return Pose{bodyScale * position, rotation, bodyScale * scale};
}

}  // namespace engine
