#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// One shared particle system that puts out a single particle where it is asked to.
class TrackBonusParticles : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePath = "Prefabs/BonusParticle";
  static engine::Ref<TrackBonusParticles> instance;

  engine::Ref<engine::ParticleSystem> particles;

  // Makes the shared instance unless one lives.
  static TrackBonusParticles* Create();
  static void EmitAt(const engine::Vector3& position);

  void OnDestroy() override;
};
