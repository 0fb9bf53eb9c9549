/*
 * Both accessors go through the other side's collider, so `collider` must be set first.
 */
#include "platform/physics/collision.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
