/*
 * Builds and tears down the scene that the touch control tests share. SetUp registers the engine
 * and game types, hooks the input system into the world, and creates the camera and the touch
 * dispatcher. BuildSet then adds the control set with its brake and nitro buttons, and ScreenOf
 * turns a pad's x into the screen point a scripted finger should touch.
 */
#include "controls_test_support.h"

#include "core/register_types.h"
#include "core/touch/mtouch_scam_controller.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/register_types.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/builtin_loaders.h"
#include "racing/hud/brake_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/nitro_button.h"
#include "racing/hud/register_controls.h"

namespace controls_test {

void ControlsTest::SetUp() {
  EngineTest::SetUp();
  engine::RegisterBuiltinLoaders();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterRacingControlTypes();
  // Scripted touches go through this system, so it has to be part of the world for Frames to
  // deliver them. TearDown removes it again before the base fixture is torn down.
  engine::World::Get().AddSystem(&engine::InputSystem::Get());

  engine::GameObject* camObject = engine::GameObject::Create("Camera");
  camObject->SetTag("MainCamera");
  camera = camObject->AddComponent<engine::Camera>();
  dispatcher = engine::GameObject::Create("Touch")->AddComponent<MTouchSCamController>();
  // 1 << 5 = 32, the single bit for the layer that Pad puts its objects on. The two must agree for
  // touches to find the pads.
  dispatcher->layerMask = 1u << kControlsLayer;
  dispatcher->layerMaskVal = dispatcher->layerMask;
}

void ControlsTest::TearDown() {
  engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
  // This is a global input setting, put back so that one test's choice does not reach the next.
  engine::Input::SetMultiTouchEnabled(true);
  EngineTest::TearDown();
}

// Parents the object only if the control set already exists; otherwise it becomes a root. The
// position is set after parenting, in world space. The collider is 2 wide, so pads at -3 and 3
// cover -4 to -2 and 2 to 4, and a touch at 0 hits neither.
engine::GameObject* ControlsTest::Pad(const std::string& name, float x) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (buttons) object->transform().SetParent(&buttons->gameObject().transform());
  object->SetLayer(kControlsLayer);
  object->transform().SetPosition(engine::Vector3(x, 0, 10));
  object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(2, 2, 1));
  return object;
}

engine::Vector2 ControlsTest::ScreenOf(float x) const {
  const engine::Vector3 p = camera->WorldToScreenPoint(engine::Vector3(x, 0, 10));
  return engine::Vector2(p.x, p.y);
}

void ControlsTest::BuildSet() {
  buttons = engine::GameObject::Create("Controls")->AddComponent<ControlButtons>();

  engine::GameObject* brakeObject = Pad("Brake", -3);
  brakePad = engine::GameObject::Create("BrakePad");
  brakePad->transform().SetParent(&brakeObject->transform());
  brakePad->transform().SetLocalPosition(engine::Vector3(0, -1, 0));
  auto* sprite = brakePad->AddComponent<engine::SpriteRenderer>();
  sprite->color = engine::Color(0.5f, 0.25f, 1.0f, 1.0f);
  brake = brakeObject->AddComponent<BrakeButton>();
  brake->brakeRenderer.Reset(sprite);
  brake->cam.Reset(camera);
  // A loaded scene sets the fields before creation; here creation runs again once they are.
  brake->Init();
  buttons->brakeButton.Reset(brake);

  engine::GameObject* nitroObject = Pad("Nitro", 3);
  nitroMat = nitroObject->AddComponent<engine::MeshRenderer>()->Material();
  // Differs from both glow values the tests expect, 1.0 and 1.3, so a later reading of 1.0 proves
  // that the nitro button wrote it. It has to be set before the button is added.
  nitroMat->SetFloat("_ColorAmp", 7.0f);
  nitro = nitroObject->AddComponent<NitroButton>();
  nitro->control.Reset(buttons);
  nitro->methodToCall = "ToggleNitroAction";
}

}  // namespace controls_test
