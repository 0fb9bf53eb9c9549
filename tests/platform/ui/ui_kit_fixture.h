/*
 * Builds the scene the interface tests share: a canvas object, an event system below it, and the
 * input system hooked into the world for the length of a test. Box and Child add objects to that
 * scene, and RectOf reads their rectangles. Derived fixtures must call this SetUp before they use
 * `root` or `canvas`.
 */
#pragma once
#include <string>

#include "platform/app/register_types.h"
#include "platform/input/device_info.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_fixture.h"
#include "support/ui_finger.h"

namespace ui_test {

// A 1280x720 screen with one canvas 720 units high (a canvas unit is a pixel), its event
// dispatch and the scripted finger.
class UiKitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterPlatformTypes();
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
    // The device and the drawing surface get the same size, so touches and drawing agree; 720
    // pixels for 720 units makes the scale 1.
    engine::DeviceInfo::SetScreen(1280, 720, 160.0f);
    engine::Screen::SetSize(1280, 720);
    root = engine::World::Get().CreateObject("Canvas");
    canvas = root->AddComponent<engine::UiCanvas>();
    Child(root, "EventSystem")->AddComponent<engine::UiEventSystem>();
  }
  void TearDown() override {
    // Undoes the AddSystem of SetUp before the base class takes down the rest.
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    EngineTest::TearDown();
  }

  // A rectangle at `position` (its centre, from the parent's centre) of `size`.
  static engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, bool image = true) {
    engine::GameObject* object = Child(parent, name);
    auto* rect = object->AddComponent<engine::UiRect>();
    // For example, {300, -200} directly under the canvas puts the centre at (640 + 300, 360 - 200)
    // = (940, 160).
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    // The image makes the box something that is drawn and can take touches; pass false for a plain
    // container.
    if (image) object->AddComponent<engine::UiImage>();
    return object;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine::World::Get().CreateObject(name);
    object->transform().SetParent(&parent->transform(), false);
    return object;
  }
  // The object must have a UiRect, since the pointer is not checked. Box adds one, Child does not.
  static engine::UiRect& RectOf(engine::GameObject* object) { return *object->GetComponent<engine::UiRect>(); }

  using Finger = testing_support::UiFinger;

  engine::GameObject* root = nullptr;
  engine::UiCanvas* canvas = nullptr;
};

}  // namespace ui_test
