#include "racing/track/checkpoint_trigger.h"

#include "platform/physics/collider.h"
#include "racing/vehicle/car_collider.h"

void CheckpointTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetComponent<CarCollider>()) return;
  if (Checkpoint* gate = checkpoint.Get()) gate->Passed(passType);
}
