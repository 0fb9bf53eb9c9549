/*
 * Builds each small menu widget on a bare object, lets simulated frames or seconds pass and reads
 * back the position, material, scale, text or log that results. References that a scene would fill
 * in are set by hand after AddComponent, so a widget is wired before it is started. Animated
 * widgets are also checked for going to sleep, by being disabled or removing themselves when done.
 * The screen size and MenuInputGate::open are shared state that a test sets before using the code
 * that reads it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/materials/project_materials.h"
#include "data/player_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/decorations.h"
#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/menu_input_gate.h"
#include "frontend/widgets/menu_view.h"
#include "frontend/widgets/progress_bar.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace menu_test {
namespace {

using engine::Vector3;

class DecorationsTest : public FrontendTest {};

TEST_F(DecorationsTest, AFloatingElementKeepsItsDistanceFromItsEdge) {
  using Side = UIFloatingElement::UIFloatSide;
  using Type = UIFloatingElement::UIFloatType;
  // Relative keeps the distance to the edge: 1.5 lies 0.2777 inside a half width of 1.7777, and
  // 1.0556 lies as far inside 1.3333. Proportional scales instead: 1.0 * 1.3333 / 1.7777 = 0.75.
  EXPECT_NEAR(UIFloatingElement::Place(1.5f, Side::Right, Type::Relative, 1.7777f, 4.0f / 3.0f), 1.0556f, 1e-3f);
  EXPECT_NEAR(UIFloatingElement::Place(-1.5f, Side::Left, Type::Relative, 1.7777f, 4.0f / 3.0f), -1.0556f, 1e-3f);
  EXPECT_NEAR(UIFloatingElement::Place(1.0f, Side::Right, Type::Proportional, 1.7777f, 4.0f / 3.0f), 0.75f, 1e-3f);

  SetScreen(1024, 768);
  engine::GameObject* object = engine::GameObject::Create("Element");
  object->transform().SetLocalPosition(Vector3(1.5f, 0.3f, 0));
  // Scene fields are set before creation; here the defaults are Left / Relative.
  object->AddComponent<UIFloatingElement>();
  // The placement happens during this frame, after the position above was set; 1.5 becomes 1.5 +
  // 1.7777 - 1.3333 = 1.9444.
  Frames(1);
  EXPECT_NEAR(object->transform().LocalPosition().x, -4.0f / 3.0f + 1.5f + 1.7777f, 1e-3f);
  EXPECT_EQ(object->GetComponent<UIFloatingElement>(), nullptr) << "it removes itself";
}

TEST_F(DecorationsTest, APhoneHeldUprightSeesTheLayoutsCentralFourByThree) {
  SetScreen(720, 1280);
  EXPECT_NEAR(MenuView::HalfWidth(), 4.0f / 3.0f, 1e-5f);
  // Half width is size times aspect, so holding 4/3 at an aspect of 0.5625 takes a size of about
  // 2.37.
  EXPECT_GT(MenuView::OrthographicSize(), 2.0f);
  SetScreen(1280, 720);
  EXPECT_EQ(MenuView::OrthographicSize(), 1.0f);
  EXPECT_NEAR(MenuView::HalfWidth(), 1280.0f / 720.0f, 1e-5f);
}

TEST_F(DecorationsTest, ARestartedShineStillGivesTheSpriteItsOwnMaterialBack) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  auto own = std::make_shared<engine::Material>("Sprite");
  sprite->SetSharedMaterial(own);
  auto* shine = object->AddComponent<ButtonShineAnimation>();
  shine->display.Reset(sprite);
  ASSERT_TRUE(ProjectMaterials::SpriteShine());
  shine->Shine();
  Frames(5);
  // The sprite wears the shine material at this point, so a restart that took the current material
  // for the sprite's own would lose the real one; the check against own below guards that.
  shine->Shine();  // again in the middle of the sweep
  EXPECT_FLOAT_EQ(shine->mat->GetFloat("_Progress"), 1.4f);
  Seconds(0.25f);
  const float halfway = shine->mat->GetFloat("_Progress");
  EXPECT_LT(halfway, 1.4f);
  EXPECT_GT(halfway, -0.4f);
  Seconds(0.5f);
  EXPECT_EQ(sprite->SharedMaterial(), own);
  EXPECT_FALSE(shine->Enabled());
}

TEST_F(DecorationsTest, TheBarWrapsOncePerLevelAndEndsAtTheNewProgress) {
  engine::GameObject* object = engine::GameObject::Create("Xp");
  engine::GameObject* fill = engine::GameObject::Create("Fill");
  fill->transform().SetParent(&object->transform(), false);
  fill->transform().SetLocalScale(Vector3(2.0f, 0.5f, 1.0f));
  auto* bar = object->AddComponent<ProgressBar>();
  bar->bar.Reset(fill);
  // Run again by hand because the bar reference was still empty when AddComponent created the
  // component.
  bar->OnCreate();  // the scene would have set the bar before creation
  bar->SetImmediate(0.8f);
  // The whole part counts levels: going from 0.8 to 2.3 fills the bar past 1 and 2 and leaves 0.3,
  // which is 0.6 of the fill's original x scale of 2.0.
  bar->SetAnimated(2.3f);
  Seconds(1.2f);
  EXPECT_NEAR(bar->val, 0.3f, 1e-4f);
  EXPECT_NEAR(fill->transform().LocalScale().x, 0.6f, 1e-4f);
  EXPECT_EQ(fill->transform().LocalScale().y, 0.5f);
  EXPECT_FALSE(bar->Enabled());

  bar->SetAnimated(0.9f);
  Frames(3);
  bar->StopAnimation(false);
  EXPECT_NEAR(bar->val, 0.9f, 1e-5f) << "stopping jumps to the target";
}

TEST_F(DecorationsTest, ACounterRollsInOneSecondWithBlankGroups) {
  engine::GameObject* object = engine::GameObject::Create("Gold");
  auto* text = object->AddComponent<engine::TextMesh>();
  auto* counter = object->AddComponent<PlayerInfoBarItem>();
  counter->display.Reset(text);
  counter->SetImmediate(0);
  counter->SetAnimated(12345);
  // Halfway through, a linear roll would show about 6172; the wide range allows for frame timing.
  Seconds(0.5f);
  EXPECT_GT(counter->val, 5000);
  EXPECT_LT(counter->val, 7500);
  Seconds(0.6f);
  EXPECT_EQ(text->text, "12 345");
  EXPECT_FALSE(counter->Enabled());
}

TEST_F(DecorationsTest, AMenuButtonActsOnlyThroughTheGate) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  auto* button = object->AddComponent<MenuButton>();
  // The button is its own target and the method does not exist, so an attempted call shows up as a
  // logged error. That error is the test's only sign of whether the gate let the press through.
  button->control.Reset(button);
  button->methodToCall = "NoSuchAction";
  MenuInputGate::open = false;
  button->OnTouchDown();
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[MenuButton] Action cancelled, input disabled"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "nothing was called";
  MenuInputGate::open = true;
  button->OnTouchDown();
  Frames(1);
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0u) << "the open gate lets the (unknown) action be called";
}

}  // namespace
}  // namespace menu_test
