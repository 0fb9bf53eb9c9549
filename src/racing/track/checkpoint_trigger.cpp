/*
 * Passes a car's entry into this zone on to the linked Checkpoint together with the zone's
 * passType; colliders without a CarCollider, and zones with no gate linked, do nothing.
 */
#include "racing/track/checkpoint_trigger.h"

#include "platform/physics/collider.h"
#include "platform/reflect/type_registry.h"
#include "racing/vehicle/car_collider.h"

void CheckpointTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetComponent<CarCollider>()) return;
  if (Checkpoint* gate = checkpoint.Get()) gate->Passed(passType);
}

void CheckpointTrigger::DeclareType() {
  engine::Reflect<CheckpointTrigger>("CheckpointTrigger")
      .Base<engine::Behaviour>()
      .Field("checkpoint", &CheckpointTrigger::checkpoint)
      .Field("passType", &CheckpointTrigger::passType);
}
