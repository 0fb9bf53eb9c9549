/*
 * Checks that fading one renderer leaves a material shared with another renderer alone, and that a
 * rigidbody's right direction comes from its rotation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/extensions/renderer_extensions.h"
#include "core/extensions/rigidbody_extensions.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "support/core_test_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

class ExtensionsTest : public CoreTest {};

TEST_F(ExtensionsTest, MaterialAlphaChangesOnlyTheRenderersOwnCopy) {
  auto shared = std::make_shared<engine::Material>("Transparent");
  shared->SetMainColor(engine::Color(1, 0.5f, 0.25f, 1));
  GameObject* a = GameObject::Create("A");
  a->AddComponent<engine::MeshFilter>();
  auto* fading = a->AddComponent<engine::MeshRenderer>();
  fading->SetSharedMaterial(shared);
  GameObject* b = GameObject::Create("B");
  b->AddComponent<engine::MeshFilter>();
  auto* other = b->AddComponent<engine::MeshRenderer>();
  other->SetSharedMaterial(shared);

  // Both renderers were given the same material object, so writing the alpha straight into it
  // would fade B as well.
  RendererExtensions::SetMaterialAlpha(*fading, 0.3f);
  EXPECT_EQ(fading->Material()->MainColor(), engine::Color(1, 0.5f, 0.25f, 0.3f));
  // Reads SharedMaterial(), because the check is about the object that both renderers were given.
  EXPECT_EQ(other->SharedMaterial()->MainColor().a, 1.0f);
}

TEST_F(ExtensionsTest, RigidbodyRightFollowsItsRotation) {
  GameObject* car = GameObject::Create("Car");
  car->transform().SetEulerAngles(engine::Vector3(0, 90, 0));
  auto* body = car->AddComponent<engine::Rigidbody>();
  const engine::Vector3 right = RigidbodyExtensions::GetRight(*body);
  // The tolerance is needed because the cosine of 90 degrees doesn't come out as exactly 0 in
  // float arithmetic.
  EXPECT_NEAR(right.x, 0.0f, 1e-5f);
  EXPECT_NEAR(right.z, -1.0f, 1e-5f);  // left-handed: +x turns to -z about +y
}

}  // namespace
}  // namespace core_test
