/*
 * Joins a pair of optional particle systems with a flag for each side that lasts from one contact
 * event to the next, and with the two physics materials that decide which colliders give sparks.
 */
#pragma once
#include <memory>

#include "platform/physics/collision.h"
#include "platform/physics/physics_material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Sparks on the car's left or right flank while it scrapes a wall or another car.
class SparkController : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::ParticleSystem> leftSparkles;
  engine::Ref<engine::ParticleSystem> rightSparkles;
  // Set by a flank contact and cleared when the scrape ends; it tells that the side may spark, not
  // that its particle system is playing.
  bool leftSparklesOn = false;
  bool rightSparklesOn = false;
  std::shared_ptr<engine::PhysicsMaterial> wallMaterial;
  std::shared_ptr<engine::PhysicsMaterial> carMaterial;

  void OnCreate() override;
  void Start() override;

 private:
  void Touched(const engine::Collision& collision);
  void Scraping(const engine::Collision& collision);
  void ScrapeEnded(const engine::Collision& collision);
  bool Sparking(const engine::Collider* other) const;
  void StopBoth();
};
