/*
 * Serves all callers from one shared particle object: EmitAt creates it on first use, moves its
 * particle system to the asked position and emits there.
 */
#include "racing/track/track_bonus_particles.h"

#include "core/extensions/creation_helper.h"
#include "platform/reflect/type_registry.h"

engine::Ref<TrackBonusParticles> TrackBonusParticles::instance;

TrackBonusParticles* TrackBonusParticles::Create() {
  if (!instance) instance.Reset(CreationHelper::Spawn<TrackBonusParticles>(templatePath, engine::Vector3(0.0f)));
  return instance.Get();
}

void TrackBonusParticles::EmitAt(const engine::Vector3& position) {
  TrackBonusParticles* self = Create();
  if (!self) return;
  // Looked up once and kept; the search runs again only while the reference is empty.
  if (!self->particles) self->particles.Reset(self->gameObject().GetComponentInChildren<engine::ParticleSystem>());
  if (!self->particles) return;
  self->particles->transform().SetPosition(position);
  self->particles->Emit(1);
}

void TrackBonusParticles::OnDestroy() {
  // Only the registered object clears the reference, so destroying another copy leaves the shared
  // one in place.
  if (instance.Get() == this) instance.Reset();
}

void TrackBonusParticles::DeclareType() {
  engine::Reflect<TrackBonusParticles>("TrackBonusParticles")
      .Base<engine::Behaviour>()
      .Field("particles", &TrackBonusParticles::particles);
}
