/*
 * Registers the link from a collider to its car with reflection.
 */
#include "racing/vehicle/car_collider.h"

#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car.h"

void CarCollider::DeclareType() {
  engine::Reflect<CarCollider>("CarCollider").Base<engine::Behaviour>().Field("car", &CarCollider::car);
}
