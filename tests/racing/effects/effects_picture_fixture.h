#pragma once
#include <memory>
#include <string>

#include "../vehicle/vehicle_test_support.h"
#include "platform/render/image_codec.h"
#include "platform/render/material.h"
#include "platform/render/mesh_primitives.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/scene/transform.h"
#include "support/drawing.h"

namespace vehicle_test {

// Cars drawn offscreen, each picture also written beside the test. The renderer joins the world
// at the first picture, so what comes before runs at test speed.
class EffectsPictureTest : public VehicleTest {
 protected:
  void TearDown() override {
    drawing.Stop();
    VehicleTest::TearDown();
  }

  // A plain unlit floor, `size` to a side, with its top at y = 0: a stretched unit cube.
  static GameObject* Floor(const std::string& name, float size, const engine::Color& grey) {
    GameObject* floor = GameObject::Create(name);
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->transform().SetLocalScale(Vector3(size, 1, size));
    floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    auto material = std::make_shared<engine::Material>("Unlit");
    material->SetMainColor(grey);
    floor->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return floor;
  }

  engine::Image Shoot(const std::string& name) {
    drawing.Join();
    Steps(2);
    engine::Image image = testing_support::Drawing::LastFrame();
    engine::WritePng(std::string(EFFECTS_SHOT_DIR) + "/" + name, image);
    return image;
  }

  testing_support::Drawing drawing;
};

}  // namespace vehicle_test
