/*
 * Checks what a game object is known by and how it is found: name, tag, layer, place in the tree,
 * active state, components and weak handles. Most rules hang on the tree: an object is active in
 * the hierarchy only if it and all its parents are, and the world's lookups go by that state.
 * Changes made through SetActive, SetParent or Destroy show in the next query without a frame in
 * between. Tests of refused input capture the engine's log and check that the old state stays.
 */
#include <gtest/gtest.h>

#include "platform/scene/layers.h"
#include "platform/scene/ref.h"
#include "scene_probe.h"
#include "support/log_capture.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Layers;

using GameObjectTest = SceneTest;

TEST_F(GameObjectTest, NameTagAndLayer) {
  GameObject* car = GameObject::Create("Car");
  EXPECT_EQ("Car", car->Name());
  EXPECT_EQ("Untagged", car->Tag());
  car->SetTag("Player");
  EXPECT_TRUE(car->CompareTag("Player"));
  // Tags are compared with regard to case.
  EXPECT_FALSE(car->CompareTag("player"));
  // 31 is the highest layer, as a layer mask has one bit for each of 32 layers.
  car->SetLayer(31);
  EXPECT_EQ(31, car->Layer());
  car->SetName("Car (1)");
  EXPECT_EQ("Car (1)", car->Name());
}

TEST_F(GameObjectTest, LayersOutsideZeroToThirtyOneAreRefusedAndLogged) {
  // Hides the fixture's member of the same name: this one captures engine messages, not probe
  // callbacks.
  testing_support::LogCapture log;
  GameObject* car = GameObject::Create("Car");
  car->SetLayer(5);
  car->SetLayer(32);
  car->SetLayer(-1);
  // A refused value is not clamped: 32 and -1 leave the earlier 5 in place and log one error each,
  // which makes the two counted below.
  EXPECT_EQ(5, car->Layer());
  EXPECT_EQ(2u, log.Count(engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Car"));
}

TEST_F(GameObjectTest, LayerNamesAreRegisteredAndLookedUp) {
  Layers::SetName(9, "Cars");
  EXPECT_EQ(9, Layers::FromName("Cars"));
  EXPECT_EQ("Cars", Layers::Name(9));
  // Layer 0 answers to "Default" without being named here, so -1 and not 0 has to stand for an
  // unknown name.
  EXPECT_EQ(0, Layers::FromName("Default"));
  EXPECT_EQ(-1, Layers::FromName("Boats"));
  // Unnamed layers do not answer to the empty name.
  EXPECT_EQ(-1, Layers::FromName(""));
  // A number outside the valid range gives an empty name instead of reading past the names.
  EXPECT_EQ("", Layers::Name(40));
}

TEST_F(GameObjectTest, LayerMasksCombineNamedLayersAndSkipUnknownNames) {
  testing_support::LogCapture log;
  Layers::SetName(9, "Cars");
  EXPECT_EQ((1u << 9) | (1u << 0), Layers::Mask({"Cars", "Default"}));
  // An unknown name adds no bit and leaves the rest of the mask intact; the warning is the only
  // sign of it.
  EXPECT_EQ(1u << 9, Layers::Mask({"Cars", "Boats"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Boats"));
  Layers::SetName(31, "Top");
  // The literal must be unsigned, because bit 31 does not fit the positive range of a signed
  // 32-bit int.
  EXPECT_EQ(1u << 31, Layers::Mask({"Top"}));
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsTheParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child");
  GameObject* grandchild = GameObject::Create("Grandchild");
  child->transform().SetParent(&root->transform());
  grandchild->transform().SetParent(&child->transform());

  root->SetActive(false);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(grandchild->ActiveInHierarchy());

  // Switching the child off before the root comes back shows that a parent's activation does not
  // override a child's own flag, and that the grandchild stays blocked by the nearer parent.
  child->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(root->ActiveInHierarchy());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(grandchild->ActiveInHierarchy());

  child->SetActive(true);
  EXPECT_TRUE(grandchild->ActiveInHierarchy());
}

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDeactivates) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  Probe* probe = MakeProbe("Car");
  log.clear();
  // Moving under the inactive shelf runs the disable callback within SetParent, and moving out
  // runs the enable callback; no frame is needed for either. The probe's own active flag is not
  // touched, which is why it comes back by itself.
  probe->transform().SetParent(&shelf->transform());
  EXPECT_FALSE(probe->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(probe->IsActiveAndEnabled());
  probe->transform().SetParent(nullptr);
  EXPECT_TRUE(probe->IsActiveAndEnabled());
  EXPECT_EQ((std::vector<std::string>{"Car:Disable", "Car:Enable"}), log);
}

TEST_F(GameObjectTest, ParentAndChildren) {
  GameObject* car = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  GameObject* body = GameObject::Create("Body");
  wheel->transform().SetParent(&car->transform());
  body->transform().SetParent(&car->transform());
  EXPECT_EQ(car, wheel->ParentObject());
  EXPECT_EQ(2, car->transform().ChildCount());
  // Children keep the order in which they were attached, and an index past the last one gives
  // null.
  EXPECT_EQ(&wheel->transform(), car->transform().GetChild(0));
  EXPECT_EQ(&body->transform(), car->transform().GetChild(1));
  EXPECT_EQ(nullptr, car->transform().GetChild(2));
  EXPECT_EQ(1, body->transform().SiblingIndex());
  EXPECT_TRUE(wheel->transform().IsChildOf(car->transform()));
  EXPECT_EQ(&car->transform(), &wheel->transform().Root());
  // Only the car is a root now.
  ASSERT_EQ(1u, engine::World::Get().Roots().size());
  EXPECT_EQ(car, engine::World::Get().Roots()[0].get());

  wheel->transform().SetParent(nullptr);
  EXPECT_EQ(nullptr, wheel->ParentObject());
  // The wheel is a root again and joins the car, so unparenting hands the object back to the
  // world.
  EXPECT_EQ(2u, engine::World::Get().Roots().size());
}

TEST_F(GameObjectTest, AnObjectCannotBecomeAChildOfItsOwnChild) {
  testing_support::LogCapture log;
  GameObject* car = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform().SetParent(&car->transform());
  // Would close a loop between the two, and a walk up the parents would then never end. The call
  // is refused with an error and the existing link stays as it was.
  car->transform().SetParent(&wheel->transform());
  EXPECT_EQ(nullptr, car->ParentObject());
  EXPECT_EQ(car, wheel->ParentObject());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Car"));
}

TEST_F(GameObjectTest, FindByNameOrPathSeesOnlyActiveLiveObjects) {
  GameObject* car = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  GameObject* hub = GameObject::Create("Hub");
  wheel->transform().SetParent(&car->transform());
  hub->transform().SetParent(&wheel->transform());
  engine::World& world = engine::World::Get();
  // A bare name is looked for at any depth, but a path must start at a root, so "Wheel/Hub" finds
  // nothing. A transform's own lookup starts at its children instead: there "Wheel/Hub" works and
  // a bare "Hub", which is no direct child, does not.
  EXPECT_EQ(hub, world.Find("Hub"));
  EXPECT_EQ(hub, world.Find("Car/Wheel/Hub"));
  EXPECT_EQ(nullptr, world.Find("Wheel/Hub"));
  EXPECT_EQ(&hub->transform(), car->transform().Find("Wheel/Hub"));
  EXPECT_EQ(nullptr, car->transform().Find("Hub"));

  wheel->SetActive(false);
  EXPECT_EQ(nullptr, world.Find("Hub"));
  EXPECT_EQ(nullptr, world.Find("Car/Wheel/Hub"));
  // The transform's own lookup still finds inactive children.
  EXPECT_EQ(&hub->transform(), car->transform().Find("Wheel/Hub"));

  wheel->SetActive(true);
  engine::Destroy(hub);
  EXPECT_EQ(nullptr, world.Find("Hub"));
  // Destroyed objects are hidden even from the lookup that accepts inactive ones.
  EXPECT_EQ(nullptr, car->transform().Find("Wheel/Hub"));
}

TEST_F(GameObjectTest, FindGameObjectsWithTag) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  a->SetTag("Checkpoint");
  b->SetTag("Checkpoint");
  c->SetTag("Checkpoint");
  b->transform().SetParent(&c->transform());
  c->SetActive(false);
  // C is inactive itself and B through its new parent, so of three tagged objects only A is
  // returned.
  EXPECT_EQ((std::vector<GameObject*>{a}), engine::World::Get().FindGameObjectsWithTag("Checkpoint"));
}

TEST_F(GameObjectTest, GetComponentLooksAtItsOwnObjectOnly) {
  Probe* probe = MakeProbe("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform().SetParent(&probe->transform());
  auto* tag = wheel->AddComponent<Tagalong>();
  EXPECT_EQ(probe, probe->gameObject().GetComponent<Probe>());
  // Asking for a base class finds a component of a derived class.
  EXPECT_EQ(probe, probe->GetComponent<engine::Behaviour>());
  EXPECT_EQ(nullptr, probe->gameObject().GetComponent<Tagalong>());
  EXPECT_EQ(tag, wheel->GetComponent<Tagalong>());
  EXPECT_EQ(probe, wheel->GetComponentInParent<Probe>());
}

TEST_F(GameObjectTest, GetComponentInChildrenSkipsInactiveObjectsUnlessAsked) {
  GameObject* car = GameObject::Create("Car");
  Probe* front = MakeProbe("Front", car);
  Probe* back = MakeProbe("Back", car);
  EXPECT_EQ(front, car->GetComponentInChildren<Probe>());
  front->gameObject().SetActive(false);
  EXPECT_EQ(back, car->GetComponentInChildren<Probe>());
  back->gameObject().SetActive(false);
  EXPECT_EQ(nullptr, car->GetComponentInChildren<Probe>());
  EXPECT_EQ(front, car->GetComponentInChildren<Probe>(true));
  // With true, inactive children count too, and the result follows child order.
  EXPECT_EQ((std::vector<Probe*>{front, back}), car->GetComponentsInChildren<Probe>(true));
  EXPECT_TRUE(car->GetComponentsInChildren<Probe>().empty());
}

TEST_F(GameObjectTest, GetComponentsFindsEveryMatchingComponent) {
  GameObject* car = GameObject::Create("Car");
  auto* a = car->AddComponent<Probe>();
  auto* b = car->AddComponent<Probe>();
  car->AddComponent<Tagalong>();
  EXPECT_EQ((std::vector<Probe*>{a, b}), car->GetComponents<Probe>());
  // Two probes and the Tagalong: the transform is not counted among the components.
  EXPECT_EQ(3u, car->GetComponents<engine::Component>().size());
  engine::Destroy(a);
  // The destroyed probe drops out of the result at once, though no frame has run to remove it.
  EXPECT_EQ((std::vector<Probe*>{b}), car->GetComponents<Probe>());
}

TEST_F(GameObjectTest, FindObjectsOfTypeWalksEveryRoot) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B", &a->gameObject());
  Probe* c = MakeProbe("C");
  c->gameObject().SetActive(false);
  EXPECT_EQ(a, engine::World::Get().FindObjectOfType<Probe>());
  // B follows its parent A before the walk goes on to the next root. C is a root as well but
  // inactive, so it appears only when inactive objects are asked for.
  EXPECT_EQ((std::vector<Probe*>{a, b}), engine::World::Get().FindObjectsOfType<Probe>());
  EXPECT_EQ((std::vector<Probe*>{a, b, c}), engine::World::Get().FindObjectsOfType<Probe>(true));
}

TEST_F(GameObjectTest, ThePersistentFlagBelongsToTheRoot) {
  GameObject* anchor = GameObject::Create("PersistentAnchor");
  GameObject* manager = GameObject::Create("Manager");
  manager->transform().SetParent(&anchor->transform());
  EXPECT_FALSE(manager->IsPersistent());
  // Called on the child but stored for its root, so both read as persistent afterwards and an
  // unrelated root does not.
  manager->SetPersistent();
  EXPECT_TRUE(anchor->IsPersistent());
  EXPECT_TRUE(manager->IsPersistent());
  GameObject* loose = GameObject::Create("Loose");
  EXPECT_FALSE(loose->IsPersistent());
}

TEST_F(GameObjectTest, AWeakHandleReadsAsNoneOnceDestroyed) {
  Probe* probe = MakeProbe("Car");
  engine::Ref<GameObject> object = &probe->gameObject();
  engine::Ref<Probe> component = probe;
  engine::Ref<Probe> empty;
  EXPECT_TRUE(object);
  EXPECT_EQ(probe, component.Get());
  EXPECT_FALSE(empty);
  engine::Destroy(&probe->gameObject());
  EXPECT_FALSE(object);
  // Destroying the object also empties handles to its components, although the component itself
  // was never passed to Destroy.
  EXPECT_FALSE(component);
  EXPECT_EQ(nullptr, component.Get());
  Frames(1);
  // By now the object is gone, so the handle must give its answer without reading it.
  EXPECT_FALSE(object);
  EXPECT_EQ(nullptr, component.operator->());
}

}  // namespace
}  // namespace scene_test
