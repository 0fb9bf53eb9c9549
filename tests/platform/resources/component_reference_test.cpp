/*
 * Builds small object trees from inline JSON and checks which component a reference field ends up
 * holding when the target object has several. Each tree goes through InstantiateJson, its children
 * are looked up by name under the root, and a button's control is compared by pointer with the
 * component fetched from the target. The second test sends such a tree through Clone and expects
 * the reference to follow into the copy.
 */
#include <gtest/gtest.h>

#include "platform/resources/object_template.h"
#include "support/log_capture.h"
#include "template_components.h"

namespace resources_test {
namespace {

class ComponentReferenceTest : public TemplateTest {};

// A button's target object holds a wheel before the rocket: "#Type" picks the rocket, a plain
// path takes the first behaviour, and an unknown type is a load error naming it.
TEST_F(ComponentReferenceTest, TypeSuffixPicksOneComponentAmongSeveral) {
  const engine::Json tree = engine::Json::parse(R"({
    "name": "Panel",
    "children": [
      {"name": "Target", "components": [{"type": "RsWheel"}, {"type": "RsRocket"}]},
      {"name": "Typed", "components": [{"type": "RsButton", "fields": {"control": "Target#RsRocket"}}]},
      {"name": "Plain", "components": [{"type": "RsButton", "fields": {"control": "Target"}}]},
      {"name": "Wrong", "components": [{"type": "RsButton", "fields": {"control": "Target#Nothing"}}]}
    ]})");
  // The capture has to exist before the tree is built, or the error for the unknown type would
  // pass unseen.
  testing_support::LogCapture log;
  engine::GameObject* root = engine::InstantiateJson(tree, "panel test");
  ASSERT_NE(nullptr, root);
  ASSERT_NE(nullptr, root->transform().Find("Target"));
  engine::GameObject& target = root->transform().Find("Target")->gameObject();
  auto button = [&](const char* name) { return root->transform().Find(name)->gameObject().GetComponent<Button>(); };
  EXPECT_EQ(target.GetComponent<Rocket>(), button("Typed")->control.Get());
  EXPECT_EQ(target.GetComponent<Wheel>(), button("Plain")->control.Get());
  // A suffix that names no type leaves the reference empty; it does not fall back to the wheel
  // that the plain path gives.
  EXPECT_EQ(nullptr, button("Wrong")->control.Get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown component type \"Nothing\""));
}

TEST_F(ComponentReferenceTest, CloneKeepsTheChosenComponent) {
  const engine::Json tree = engine::Json::parse(R"({
    "name": "Panel",
    "children": [
      {"name": "Target", "components": [{"type": "RsWheel"}, {"type": "RsRocket"}]},
      {"name": "Typed", "components": [{"type": "RsButton", "fields": {"control": "Target#RsRocket"}}]}
    ]})");
  engine::GameObject* copy = engine::Clone(*engine::InstantiateJson(tree, "panel test"));
  engine::GameObject& target = copy->transform().Find("Target")->gameObject();
  // Both sides are looked up under the copy, so a reference still pointing into the source tree,
  // or one resolved anew to the first behaviour, would fail here.
  EXPECT_EQ(target.GetComponent<Rocket>(),
            copy->transform().Find("Typed")->gameObject().GetComponent<Button>()->control.Get());
}

}  // namespace
}  // namespace resources_test
