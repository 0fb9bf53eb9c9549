// The boot screen's own parts: the bar that reveals its picture, the spinners and the spare
// overlay.
#include <gtest/gtest.h>

#include <memory>

#include "core/extensions/persistent_anchor.h"
#include "frontend/startup/loader_ad_hack.h"
#include "frontend/startup/loading_bar.h"
#include "frontend/startup/loading_spinner.h"
#include "game/setup/game_setup.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Registers the game's types on a bare engine, so each part is tried alone, without the boot scene
// or the loader.
class BootPartsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
  }
};

TEST_F(BootPartsTest, TheBarGrowsFromItsFullScaleAndCutsItsTextureToTheSameShare) {
  GameObject* pivot = GameObject::Create("Bar");
  pivot->transform().SetLocalScale(Vector3(2.6f, 0.07f, 1.0f));
  GameObject* quad = GameObject::Create("Quad");
  quad->transform().SetParent(&pivot->transform(), false);
  auto* renderer = quad->AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>("Transparent");
  // A height of 0.5 instead of 1 reveals code that overwrites the whole texture scale when only
  // the width should change.
  shared->SetMainTextureScale(Vector2(1.0f, 0.5f));
  renderer->SetSharedMaterial(shared);
  auto* bar = GameObject::Create("Loader")->AddComponent<LoadingBar>();
  bar->tf.Reset(pivot);
  // Called after the pivot has its scale and its quad, since Init takes the full size from them.
  bar->Init();

  struct Case {
    float asked, shown;
  };
  for (const Case c : {Case{0.1f, 0.1f}, Case{0.2f, 0.2f}, Case{0.8f, 0.8f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}}) {
    bar->SetProgress(c.asked);
    const Vector3 scale = pivot->transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 2.6f * c.shown) << c.asked;
    EXPECT_FLOAT_EQ(scale.y, 0.07f) << c.asked;
    const Vector2 cut = renderer->Material()->MainTextureScale();
    EXPECT_FLOAT_EQ(cut.x, c.shown) << "the texture is cut, not squeezed: " << c.asked;
    EXPECT_FLOAT_EQ(cut.y, 0.5f) << c.asked;
  }
  // The cut belongs to the renderer's own copy of the material. Written to the shared one, it
  // would change every other object that uses it.
  EXPECT_FLOAT_EQ(shared->MainTextureScale().x, 1.0f) << "the shared material stays whole";
}

// There are three spinners but two speeds. The third has no entry in the list, so it must stand
// still, and the speeds must not be read past their end.
TEST_F(BootPartsTest, EachSpinnerTurnsAtItsOwnSpeedInGameTimeAndOneWithoutASpeedStands) {
  auto* spinner = GameObject::Create("Spinners")->AddComponent<LoadingSpinner>();
  GameObject* fast = GameObject::Create("Fast");
  GameObject* back = GameObject::Create("Back");
  GameObject* spare = GameObject::Create("Spare");
  spinner->spinners = {fast, back, spare};
  spinner->speeds = {90.0f, -45.0f};
  Seconds(0.5f);
  EXPECT_NEAR(fast->transform().LocalEulerAngles().z, 45.0f, 0.5f);
  // Angles are read back between 0 and 360: -45 degrees a second for half a second is -22.5, which
  // reads as 337.5.
  EXPECT_NEAR(back->transform().LocalEulerAngles().z, 360.0f - 22.5f, 0.5f);
  EXPECT_NEAR(spare->transform().LocalEulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(BootPartsTest, TheSpareOverlayIsMadeSwitchedOffUnderTheAnchorAndShownOnlyWhenAsked) {
  EXPECT_EQ(LoaderAdHack::Overlay(), nullptr);
  // Hiding must not create the overlay as a side effect, which the null check after it confirms.
  LoaderAdHack::Hide();  // nothing to hide yet
  EXPECT_EQ(LoaderAdHack::Overlay(), nullptr);
  LoaderAdHack::Show();
  GameObject* overlay = LoaderAdHack::Overlay();
  ASSERT_NE(overlay, nullptr) << "made from \"AdLoader\" on first show";
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_EQ(overlay->transform().Parent(), PersistentAnchor::Get());
  LoaderAdHack::Hide();
  // Hiding switches the object off but keeps it, so the pointer stays valid and the next Show can
  // reuse it.
  EXPECT_FALSE(overlay->ActiveSelf());
  LoaderAdHack::Show();
  EXPECT_EQ(LoaderAdHack::Overlay(), overlay) << "made once";
}

}  // namespace
