#include "core/materials/project_materials.h"

#include "platform/base/global_state.h"
#include "platform/resources/resources.h"

std::unique_ptr<ProjectMaterials::Entries> ProjectMaterials::entries;

namespace {
const engine::GlobalState::SignUp reset([] {
  ProjectMaterials::Reset();
});
}  // namespace

const ProjectMaterials::Entries& ProjectMaterials::Get() {
  if (!entries) {
    using engine::Resources;
    entries = std::make_unique<Entries>();
    entries->red = Resources::Load<engine::Material>("Materials/Red");
    entries->blue = Resources::Load<engine::Material>("Materials/Blue");
    entries->skids = Resources::Load<engine::Material>("Materials/Skids");
    entries->spriteShine = Resources::Load<engine::Material>("Materials/SpriteShine");
    entries->physicFloors = Resources::Load<engine::PhysicsMaterial>("Floor");
    entries->physicWalls = Resources::Load<engine::PhysicsMaterial>("Walls");
    entries->physicCar = Resources::Load<engine::PhysicsMaterial>("Car");
  }
  return *entries;
}

const std::shared_ptr<engine::Material>& ProjectMaterials::Red() { return Get().red; }
const std::shared_ptr<engine::Material>& ProjectMaterials::Blue() { return Get().blue; }
const std::shared_ptr<engine::Material>& ProjectMaterials::Skids() { return Get().skids; }
const std::shared_ptr<engine::Material>& ProjectMaterials::SpriteShine() { return Get().spriteShine; }
const std::shared_ptr<engine::PhysicsMaterial>& ProjectMaterials::PhysicFloors() { return Get().physicFloors; }
const std::shared_ptr<engine::PhysicsMaterial>& ProjectMaterials::PhysicWalls() { return Get().physicWalls; }
const std::shared_ptr<engine::PhysicsMaterial>& ProjectMaterials::PhysicCar() { return Get().physicCar; }

void ProjectMaterials::Reset() { entries.reset(); }
