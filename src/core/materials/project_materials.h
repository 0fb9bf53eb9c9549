#pragma once
#include <memory>

#include "platform/physics/physics_material.h"
#include "platform/render/material.h"

// The shared render and physics materials, loaded from the resource catalogue on first use. An
// entry whose resource is missing stays empty.
class ProjectMaterials {
 public:
  static const std::shared_ptr<engine::Material>& Red();
  static const std::shared_ptr<engine::Material>& Blue();
  static const std::shared_ptr<engine::Material>& Skids();
  static const std::shared_ptr<engine::Material>& SpriteShine();
  static const std::shared_ptr<engine::PhysicsMaterial>& PhysicFloors();
  static const std::shared_ptr<engine::PhysicsMaterial>& PhysicWalls();
  static const std::shared_ptr<engine::PhysicsMaterial>& PhysicCar();

  // Whether a collider's material is that entry. An empty entry matches nothing, not even a
  // collider without a material of its own.
  static bool Matches(const std::shared_ptr<engine::PhysicsMaterial>& colliderMaterial,
                      const std::shared_ptr<engine::PhysicsMaterial>& entry) {
    return entry && colliderMaterial == entry;
  }

  // Forgets the loaded entries (tests).
  static void Reset();

 private:
  struct Entries {
    std::shared_ptr<engine::Material> red, blue, skids, spriteShine;
    std::shared_ptr<engine::PhysicsMaterial> physicFloors, physicWalls, physicCar;
  };
  static const Entries& Get();
  static std::unique_ptr<Entries> entries;
};
