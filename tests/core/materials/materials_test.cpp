/*
 * Checks that the project's material entries load and that a missing material matches nothing, and
 * that an adjuster derives texture tiling from an object's scale.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/materials/material_adjuster.h"
#include "core/materials/project_materials.h"
#include "platform/render/mesh_renderer.h"
#include "support/core_test_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

class ProjectMaterialsTest : public CoreTest {};

TEST_F(ProjectMaterialsTest, EntriesLoadAndAnEmptyEntryMatchesNothing) {
  // Comes first so that the result doesn't depend on what an earlier test in the same process
  // loaded.
  ProjectMaterials::Reset();
  EXPECT_NE(ProjectMaterials::Red(), nullptr);
  EXPECT_NE(ProjectMaterials::Blue(), nullptr);
  EXPECT_NE(ProjectMaterials::Skids(), nullptr);
  ASSERT_NE(ProjectMaterials::SpriteShine(), nullptr);
  EXPECT_TRUE(ProjectMaterials::SpriteShine()->HasProperty("_Progress"));
  EXPECT_NE(ProjectMaterials::PhysicFloors(), nullptr);
  // Asserted because the matches below rest on it: with a null entry, Matches(walls, walls) would
  // be the null case, which must be false.
  ASSERT_NE(ProjectMaterials::PhysicWalls(), nullptr);
  ASSERT_NE(ProjectMaterials::PhysicCar(), nullptr);

  const auto& walls = ProjectMaterials::PhysicWalls();
  EXPECT_TRUE(ProjectMaterials::Matches(walls, walls));
  EXPECT_FALSE(ProjectMaterials::Matches(ProjectMaterials::PhysicCar(), walls));
  EXPECT_FALSE(ProjectMaterials::Matches(nullptr, walls));
  // A collider without a material is not "the walls" just because an entry failed to load.
  EXPECT_FALSE(ProjectMaterials::Matches(nullptr, nullptr));
}

class MaterialAdjusterTest : public CoreTest {};

TEST_F(MaterialAdjusterTest, TilingFollowsTheObjectsSize) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetLocalScale(engine::Vector3(4, 2, 1));
  wall->AddComponent<engine::MeshFilter>();
  auto* renderer = wall->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Lit"));
  // The factor is set before the first frame runs, and that frame has to apply it.
  wall->AddComponent<MaterialAdjuster>()->factor = engine::Vector2(0.5f, 3.0f);
  GameObject::Create("Bare")->AddComponent<MaterialAdjuster>();  // no renderer: nothing
  Frames(1);
  // Tiling is scale times factor for each axis: 4 * 0.5 = 2 and 2 * 3 = 6. The z scale plays no
  // part.
  EXPECT_EQ(renderer->Material()->MainTextureScale(), engine::Vector2(2.0f, 6.0f));
}

}  // namespace
}  // namespace core_test
