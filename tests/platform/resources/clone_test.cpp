/*
 * Checks that cloning a live object tree gives an independent copy whose references are sorted by
 * where they point. Each test builds a tree, sets fields on its Driver or Wheel components, clones
 * the root and then looks at the copy. References into the tree must lead to the matching object
 * in the copy, and those leading out of it must stay unchanged. Other tests cover destroyed
 * targets, the state a component sees when it is created, and placement through spawn options.
 */
#include <gtest/gtest.h>

#include "platform/resources/object_template.h"
#include "support/log_capture.h"
#include "template_components.h"

namespace resources_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives null when the path leads nowhere, so a result may only be dereferenced where the object is
// known to exist.
GameObject* Child(GameObject* root, const char* path) {
  engine::Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

// Children are attached in call order, which the tests rely on when they fetch the copies with
// GetChild(0) and GetChild(1).
GameObject* MakeChild(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->transform().SetParent(&parent->transform(), false);
  return child;
}

class CloneTest : public TemplateTest {};

TEST_F(CloneTest, CopiesTheTreeWithInternalReferencesPointingIntoTheCopy) {
  auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Tests/Templates/Vehicle");
  GameObject* original = engine::Instantiate(*tpl);
  GameObject* copy = engine::Clone(*original);
  ASSERT_NE(nullptr, copy);
  ASSERT_NE(original, copy);
  EXPECT_EQ("Vehicle", copy->Name());
  EXPECT_EQ("Player", copy->Tag());
  EXPECT_EQ(9, copy->Layer());
  auto* driver = copy->GetComponent<Driver>();
  ASSERT_NE(nullptr, driver);
  EXPECT_FLOAT_EQ(12.5f, driver->speed);
  EXPECT_EQ(Child(copy, "Body/Seat"), driver->target.Get());
  EXPECT_EQ(copy, driver->self.Get());
  EXPECT_EQ(Child(copy, "WheelFL")->GetComponent<Wheel>(), driver->wheel.Get());
  EXPECT_EQ(Child(copy, "WheelFL/Hub"), Child(copy, "WheelFL")->GetComponent<Wheel>()->hub.Get());
  // Resources are shared, not copied.
  EXPECT_EQ(original->GetComponent<Driver>()->note, driver->note);
  EXPECT_FALSE(Child(copy, "Spare")->ActiveSelf());
}

TEST_F(CloneTest, ReferencesOutsideTheTreeStayAsTheyWere) {
  GameObject* track = GameObject::Create("Track");
  GameObject* car = GameObject::Create("Car");
  auto* wheel = car->AddComponent<Wheel>();
  // The wheel refers to one object outside the cloned tree and to the root of the tree itself.
  // Only the second may change in the copy.
  wheel->car = track;
  wheel->hub = car;
  GameObject* copy = engine::Clone(*car);
  auto* copied = copy->GetComponent<Wheel>();
  EXPECT_EQ(track, copied->car.Get());
  EXPECT_EQ(copy, copied->hub.Get());
}

TEST_F(CloneTest, ReferencesToSiblingsWithTheSameNameKeepTheirTarget) {
  GameObject* car = GameObject::Create("Car");
  MakeChild(car, "Wheel");
  GameObject* second = MakeChild(car, "Wheel");
  MakeChild(second, "Hub");
  GameObject* secondHub = MakeChild(second, "Hub");
  auto* driver = car->AddComponent<Driver>();
  // The target is the second Hub under the second Wheel. Looking up "Wheel/Hub" by name could not
  // tell it from its siblings, so the copy has to be found by position: child 1 of child 1.
  driver->target = secondHub;
  driver->self = second;
  GameObject* copy = engine::Clone(*car);
  auto* copied = copy->GetComponent<Driver>();
  GameObject* copySecond = copy->transform().GetChild(1) ? &copy->transform().GetChild(1)->gameObject() : nullptr;
  ASSERT_NE(nullptr, copySecond);
  EXPECT_EQ(copySecond, copied->self.Get());
  EXPECT_EQ(&copySecond->transform().GetChild(1)->gameObject(), copied->target.Get());
}

TEST_F(CloneTest, NamesThatLookLikePathsAreJustNames) {
  testing_support::LogCapture log;
  GameObject* car = GameObject::Create("Car");
  // Used as a piece of a path, ".." could be taken for the parent, and "#ext:x" has the look of a
  // marker. Both must still resolve to the plain children 0 and 1 of the copy.
  GameObject* odd = MakeChild(car, "#ext:x");
  GameObject* dots = MakeChild(car, "..");
  auto* driver = car->AddComponent<Driver>();
  driver->target = odd;
  driver->self = dots;
  GameObject* copy = engine::Clone(*car);
  ASSERT_NE(nullptr, copy);
  auto* copied = copy->GetComponent<Driver>();
  EXPECT_EQ(&copy->transform().GetChild(0)->gameObject(), copied->target.Get());
  EXPECT_EQ(&copy->transform().GetChild(1)->gameObject(), copied->self.Get());
}

TEST_F(CloneTest, ReferencesToDestroyedObjectsCopyAsNone) {
  GameObject* car = GameObject::Create("Car");
  GameObject* gone = MakeChild(car, "Gone");
  auto* driver = car->AddComponent<Driver>();
  driver->target = gone;
  // No frame runs before the clone, so the destroyed child must already count as gone: the copied
  // reference is empty and the copy has no children.
  engine::Destroy(gone);
  GameObject* copy = engine::Clone(*car);
  EXPECT_FALSE(copy->GetComponent<Driver>()->target);
  EXPECT_EQ(0, copy->transform().ChildCount());
}

TEST_F(CloneTest, TheCopyIsCreatedAtOnceAndLivesOnItsOwn) {
  GameObject* car = GameObject::Create("Car");
  auto* driver = car->AddComponent<Driver>();
  driver->speed = 3;
  driver->SetEnabled(false);
  GameObject* copy = engine::Clone(*car);
  auto* copied = copy->GetComponent<Driver>();
  // Creation has happened by the time Clone returns, without a frame. The speed seen at that
  // moment is 3, so fields are filled in before the component is created.
  EXPECT_EQ(1, copied->creates);
  EXPECT_FLOAT_EQ(3.0f, copied->speedAtCreate);
  EXPECT_FALSE(copied->Enabled());
  // The disabled state is also in place early enough that the copy is never enabled, not even
  // briefly.
  EXPECT_EQ(0, copied->enables);
  // Changing and then destroying the original, with a frame to let that take effect, must leave
  // the copy at speed 3.
  driver->speed = 9;
  engine::Destroy(car);
  Frames(1);
  EXPECT_FLOAT_EQ(3.0f, copied->speed);
  EXPECT_FALSE(copy->IsDestroyed());
}

TEST_F(CloneTest, SpawnOptionsPlaceTheCopy) {
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vector3(1, 1, 1));
  GameObject* parent = GameObject::Create("Parent");
  const Vector3 where(5, 0, 5);
  const engine::Quaternion turn = engine::math::Euler(0, 90, 0);
  engine::SpawnOptions options;
  options.parent = &parent->transform();
  // The options hold pointers, so the position and rotation must stay alive until Clone returns.
  // They replace the original's own placement: the copy ends up at x = 5, not 1.
  options.position = &where;
  options.rotation = &turn;
  GameObject* copy = engine::Clone(*car, options);
  EXPECT_EQ(parent, copy->ParentObject());
  EXPECT_NEAR(5.0f, copy->transform().Position().x, 1e-4f);
  EXPECT_NEAR(0.0f, engine::math::Angle(turn, copy->transform().Rotation()), 0.05f);
}

}  // namespace
}  // namespace resources_test
