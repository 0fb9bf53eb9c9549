#pragma once
// Where a collider's shape sits; internal to the physics library.
#include "platform/physics/physics_slots.h"

namespace engine {

class Collider;
class Transform;

// In the world: the shape's centre, its object's rotation and world scale.
Pose ShapeWorldPose(const Collider& collider);
// Relative to a body's object (its position and rotation; the body object's scale is applied),
// from the local transforms between the two, so that it does not drift as the body moves.
Pose ShapePoseInBody(const Collider& collider, const Transform& bodyNode);

}  // namespace engine
