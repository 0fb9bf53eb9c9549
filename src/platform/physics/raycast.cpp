/*
 * Looks up a hit's body and transform through its collider; a hit without a collider gives null.
 */
#include "platform/physics/raycast.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
