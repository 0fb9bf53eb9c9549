/*
 * Steps small scenes frame by frame and checks the scripts that decide how a track looks: the
 * backdrop camera that copies the player camera at model scale, the minimap camera, the per-layer
 * culling distances, the skybox and the finish line's texture scale. The backdrop tests share a
 * fixture that builds both cameras and the extents but leaves the cameras unconnected, so a test
 * has to wire them before it can expect the control to initialize. The remaining tests add what
 * they need to their own fixture.
 */
#include <gtest/gtest.h>

#include "camera_test_support.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/resources/object_template.h"
#include "platform/scene/transform.h"
#include "racing/cameras/finish_line_material_adjuster.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/cameras/skybox_setter.h"
#include "racing/cameras/track_bg_control.h"

namespace camera_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The position is local to the parent, so E2 at (10, 1, 20) under the model at x = 1000 stands at
// x = 1010 in the world. Without a parent, local and world position are the same.
GameObject* At(const char* name, const Vector3& position, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name);
  if (parent) object->transform().SetParent(&parent->transform(), false);
  object->transform().SetLocalPosition(position);
  return object;
}

// A 100 x 10 x 200 track mirrored onto a 10 x 1 x 20 backdrop model standing elsewhere.
class BackdropTest : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    // The offset of 1000 keeps model space and world space far apart, so a result computed in the
    // wrong space cannot match the small local values the tests expect.
    GameObject* model = At("Backdrop", Vector3(1000, 0, 0));
    bg = At("BGCamera", Vector3(0), model)->AddComponent<engine::Camera>();
    player = At("PlayerCamera", Vector3(50, 5, 100))->AddComponent<engine::Camera>();
    player->fieldOfView = 72;
    player->transform().SetRotation(engine::math::Euler(10, 30, 0));
    sky = At("Sky", Vector3(0), model);
    // bgCamera and the player camera stay unset here. The first test depends on that to see the
    // control waiting.
    control = GameObject::Create("BG")->AddComponent<TrackBGControl>();
    control->trackExtent1.Reset(At("T1", Vector3(0, 0, 0)));
    control->trackExtent2.Reset(At("T2", Vector3(100, 10, 200)));
    control->extent1.Reset(At("E1", Vector3(0, 0, 0), model));
    control->extent2.Reset(At("E2", Vector3(10, 1, 20), model));
    control->skysphere.Reset(sky);
  }

  TrackBGControl* control = nullptr;
  engine::Camera* bg = nullptr;
  engine::Camera* player = nullptr;
  GameObject* sky = nullptr;
};

TEST_F(BackdropTest, WaitsForEveryReferenceThenMirrorsThePlayerCamera) {
  // Created without its cameras: nothing moves, and it keeps trying.
  Frames(3);
  EXPECT_FALSE(control->initialized);
  EXPECT_EQ(Vector3(0), bg->transform().LocalPosition());

  control->bgCamera.Reset(bg);
  control->SetPlayerCamera(*player);
  Frames(1);
  ASSERT_TRUE(control->initialized);
  // Backdrop extent divided by track extent on each axis: 10 / 100, 1 / 10 and 20 / 200 all give
  // 0.1. The player at (50, 5, 100) therefore maps to (5, 0.5, 10) in the model's space.
  EXPECT_EQ(Vector3(0.1f, 0.1f, 0.1f), control->totalSize);
  const Vector3 local = bg->transform().LocalPosition();
  EXPECT_NEAR(5.0f, local.x, 1e-4f);
  EXPECT_NEAR(0.5f, local.y, 1e-4f);
  EXPECT_NEAR(10.0f, local.z, 1e-4f);
  EXPECT_LT(engine::math::Angle(bg->transform().Rotation(), player->transform().Rotation()), 0.01f);
  EXPECT_FLOAT_EQ(72.0f, bg->fieldOfView);
  EXPECT_EQ(local, sky->transform().LocalPosition());

  // A player outside the extents is scaled the same way and not clamped: x = -20 gives -2, and z =
  // 40 gives 4. The field of view is copied again too, not just at initialization.
  player->transform().SetPosition(Vector3(-20, 0, 40));
  player->fieldOfView = 90;
  Frames(1);
  EXPECT_NEAR(-2.0f, bg->transform().LocalPosition().x, 1e-4f);
  EXPECT_NEAR(4.0f, bg->transform().LocalPosition().z, 1e-4f);
  EXPECT_FLOAT_EQ(90.0f, bg->fieldOfView);
}

// With both heights zero the y ratio would be 0 / 0, so that axis is expected to use a scale of 1.
// The player's height of 5 then arrives unchanged, while x and z are still scaled.
TEST_F(BackdropTest, FlatExtentsScaleByOne) {
  control->trackExtent2->transform().SetPosition(Vector3(100, 0, 200));
  control->extent2->transform().SetLocalPosition(Vector3(10, 0, 20));
  control->bgCamera.Reset(bg);
  control->SetPlayerCamera(*player);
  Frames(1);
  ASSERT_TRUE(control->initialized);
  EXPECT_FLOAT_EQ(1.0f, control->totalSize.y);
  EXPECT_NEAR(5.0f, bg->transform().LocalPosition().y, 1e-4f);
}

// The control has to exist before the rig is switched on. No frame runs between the calls, so the
// camera is handed over within Toggle(true) itself; switching off hands over nothing.
TEST_F(FollowCameraTest, EnablingTheRaceCameraHandsItToTheBackdrop) {
  auto* control = GameObject::Create("BG")->AddComponent<TrackBGControl>();
  rig->Toggle(false);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_FALSE(control->playerCamera);
  rig->Toggle(true);
  EXPECT_TRUE(camera->Enabled());
  EXPECT_EQ(camera, control->playerCamera.Get());
}

TEST_F(CameraTest, MinimapHoversAboveItsTarget) {
  auto* minimap = GameObject::Create("Minimap")->AddComponent<MinimapCam>();
  // The instance is set as soon as the component is added, before a frame has run.
  EXPECT_EQ(minimap, MinimapCam::instance.Get());
  Frames(1);  // No target yet: stays put.
  EXPECT_EQ(Vector3(0), minimap->transform().Position());
  GameObject* car = At("Car", Vector3(3, 1, 4));
  minimap->SetTarget(*car);
  Frames(1);
  // The target's x and z are kept and 100 is added to its height: 1 + 100 = 101.
  EXPECT_EQ(Vector3(3, 101, 4), minimap->transform().Position());
}

TEST_F(CameraTest, CullingDistancesBelowOneUseTheFarClip) {
  // Four distances are listed for a camera with a far clip of 500. Entries 0.0 and 0.5 become 500,
  // 150 stays, and 2000 also stays although it lies beyond the far clip. Layers past the list,
  // such as 31, get 500 as well. The result is read without stepping a frame.
  const engine::Json node = {
      {"name", "Camera"},
      {"components",
       {{{"type", "Camera"}, {"fields", {{"farClipPlane", 500.0}}}},
        {{"type", "CameraCullingDistanceAdjuster"}, {"fields", {{"cullingDistances", {0.0, 0.5, 150.0, 2000.0}}}}}}}};
  GameObject* object = engine::InstantiateJson(node, "test");
  ASSERT_TRUE(object);
  const auto& distances = object->GetComponent<engine::Camera>()->layerCullDistances;
  ASSERT_EQ(static_cast<size_t>(engine::Camera::kLayerCount), distances.size());
  EXPECT_FLOAT_EQ(500.0f, distances[0]);
  EXPECT_FLOAT_EQ(500.0f, distances[1]);
  EXPECT_FLOAT_EQ(150.0f, distances[2]);
  EXPECT_FLOAT_EQ(2000.0f, distances[3]);
  EXPECT_FLOAT_EQ(500.0f, distances[31]);
}

TEST_F(CameraTest, SkyAndFinishLineAreSetWhenTheyStart) {
  auto sky = std::make_shared<engine::Material>();
  auto* setter = GameObject::Create("Sky")->AddComponent<SkyboxSetter>();
  // Assigned after the component is added but before the first frame, which is when the setter is
  // expected to apply it.
  setter->skybox = sky;
  GameObject* line = GameObject::Create("FinishLine");
  line->transform().SetLocalScale(Vector3(4, 2, 1));
  auto* renderer = line->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>());
  line->AddComponent<FinishLineMaterialAdjuster>();
  GameObject::Create("Bare")->AddComponent<FinishLineMaterialAdjuster>();  // no renderer: no-op
  Frames(1);
  EXPECT_EQ(sky, engine::RenderSettings::Current().skybox);
  // The texture scale is the object's x and y scale less 0.05: 4 gives 3.95 and 2 gives 1.95.
  const engine::Vector2 scale = renderer->Material()->MainTextureScale();
  EXPECT_FLOAT_EQ(3.95f, scale.x);
  EXPECT_FLOAT_EQ(1.95f, scale.y);
  // The render settings are reached through a static accessor, so the sky is cleared to keep it
  // from outliving this test.
  engine::RenderSettings::Current().skybox.reset();
}

}  // namespace
}  // namespace camera_test
