#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/track/checkpoint.h"

namespace engine {
class Collider;
}

// A trigger zone of a gate: the centre zone makes a perfect pass, the zones around it a failed
// one. Only a car's own trigger collider (the one marked with CarCollider) passes it.
class CheckpointTrigger : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<Checkpoint> checkpoint;
  CheckpointPassType passType = CheckpointPassType::Perfect;

  void OnTriggerEnter(engine::Collider& other) override;
};
