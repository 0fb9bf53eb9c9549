/*
 * Runs the helpers that spawn, find and change scene objects against real engine objects. The
 * fixture registers CoreCrate on top of the common set-up, and the spawn tests then load templates
 * by path and compare local with world placement, also under a scaled parent. Failed spawns must
 * return nullptr and leave an error in the log. Each singleton test has a class of its own, since
 * static members such as the init counter outlive a single test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/extensions/creation_helper.h"
#include "core/extensions/material_extensions.h"
#include "core/extensions/persistent_anchor.h"
#include "core/extensions/scene_object_extensions.h"
#include "core/extensions/scene_singleton.h"
#include "core/extensions/transform_extensions.h"
#include "platform/render/material.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::LogCapture;

class CoreCrate : public engine::Behaviour {};
// Isn't registered in SetUp, so it is added below by its C++ type alone.
class Unused : public engine::Behaviour {};

// Values that went through a rotation or a parent's scale carry rounding errors, so they are
// compared per axis with a tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneObjectsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The name given here is the one expected below for a spawned script instance and in the error
    // about a missing component.
    engine::Reflect<CoreCrate>("CoreCrate").Base<engine::Behaviour>();
  }
};

TEST_F(SceneObjectsTest, PersistentAnchorIsMadeOnceAndSurvivesSceneChanges) {
  engine::Transform* anchor = PersistentAnchor::Get();
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->gameObject().Name(), "PersistentAnchor");
  EXPECT_TRUE(anchor->gameObject().IsPersistent());
  EXPECT_EQ(PersistentAnchor::Get(), anchor);
  // One root after two calls to Get() shows that the second call created nothing.
  EXPECT_EQ(engine::World::Get().Roots().size(), 1u);
  engine::World::Get().DestroyNonPersistent();
  EXPECT_EQ(PersistentAnchor::Get(), anchor);
}

TEST_F(SceneObjectsTest, SpawnLocalWithAndWithoutAnchor) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition(Vector3(10, 0, 0));
  holder->transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));

  struct Case {
    const char* name;
    engine::Transform* anchor;
    Vector3 worldPosition;
  };
  // The holder sits at x = 10 with scale 0.5, so local (1, 2, 3) lands at (10 + 0.5 * 1, 0.5 * 2,
  // 0.5 * 3) = (10.5, 1, 1.5).
  const Case cases[] = {
      // At the root the local position is the world position.
      {"no anchor", nullptr, Vector3(1, 2, 3)},
      // Under the anchor, its scale applies to the local position.
      {"anchor", &holder->transform(), Vector3(10.5f, 1, 1.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreCrate* crate = CreationHelper::SpawnLocal<CoreCrate>("Tests/Core/Crate", c.anchor, Vector3(1, 2, 3));
    ASSERT_NE(crate, nullptr);
    engine::Transform& t = crate->transform();
    EXPECT_EQ(t.Parent(), c.anchor);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
    ExpectNear(t.Position(), c.worldPosition);
    // World orientation and scale of the template are kept.
    ExpectNear(t.EulerAngles(), Vector3(0, 90, 0));
    // Under the holder a world scale of 2 takes a local scale of 2 / 0.5 = 4, so keeping the
    // template's local scale under the anchor would fail here.
    ExpectNear(t.LossyScale(), Vector3(2, 2, 2));
  }
}

TEST_F(SceneObjectsTest, SpawnAtAPositionOrASpawnPoint) {
  CoreCrate* atPosition = CreationHelper::Spawn<CoreCrate>("Tests/Core/Crate", Vector3(0, 1, 0));
  ASSERT_NE(atPosition, nullptr);
  ExpectNear(atPosition->transform().Position(), Vector3(0, 1, 0));
  // With a bare position the template's own turn of 90 about y stays. A spawn point replaces it
  // with its own rotation, 30 below.
  ExpectNear(atPosition->transform().EulerAngles(), Vector3(0, 90, 0));

  GameObject* point = GameObject::Create("SpawnPoint");
  point->transform().SetPosition(Vector3(4, 0, -2));
  point->transform().SetEulerAngles(Vector3(0, 30, 0));
  CoreCrate* atPoint = CreationHelper::Spawn<CoreCrate>("Tests/Core/Crate", point->transform());
  ASSERT_NE(atPoint, nullptr);
  ExpectNear(atPoint->transform().Position(), Vector3(4, 0, -2));
  ExpectNear(atPoint->transform().EulerAngles(), Vector3(0, 30, 0));
}

// Two failures end in nullptr: a path that loads nothing, and a template that loads but lacks the
// component. The first error must name the path, the second the path and the type.
TEST_F(SceneObjectsTest, AMissingTemplateOrComponentIsLoggedByName) {
  LogCapture log;
  EXPECT_EQ(CreationHelper::Spawn<CoreCrate>("Tests/Core/NoSuchThing", Vector3(0.0f)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tests/Core/NoSuchThing"));
  EXPECT_EQ(CreationHelper::SpawnLocal<CoreCrate>("Tests/Core/Plain", nullptr, Vector3(0.0f)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Tests/Core/Plain\" has no component CoreCrate"));
}

TEST_F(SceneObjectsTest, SpawnScriptInstanceNamesTheObjectAfterTheType) {
  CoreCrate* crate = CreationHelper::SpawnScriptInstance<CoreCrate>(PersistentAnchor::Get());
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->gameObject().Name(), "CoreCrate");
  EXPECT_EQ(crate->transform().Parent(), PersistentAnchor::Get());
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<CoreCrate>(crate->gameObject()), crate);
  EXPECT_NE(SceneObjectExtensions::GetOrAddComponent<Unused>(crate->gameObject()), nullptr);
  // CoreCrate and Unused. Had the first GetOrAddComponent added a duplicate, there would be 3.
  EXPECT_EQ(crate->gameObject().Components().size(), 2u);
}

TEST_F(SceneObjectsTest, TransformSettersChangeOneComponentOnly) {
  GameObject* object = GameObject::Create("Node");
  engine::Transform& t = object->transform();
  t.SetLocalPosition(Vector3(1, 2, 3));
  t.SetLocalEulerAngles(Vector3(10, 20, 30));
  TransformExtensions::SetLocalPositionX(t, 7);
  // This one sets the world position. The node has no parent, so world and local y agree and the 8
  // shows up in LocalPosition().
  TransformExtensions::SetPositionY(t, 8);
  EXPECT_EQ(t.LocalPosition(), Vector3(7, 8, 3));
  TransformExtensions::SetLocalEulerY(t, 45);
  // Builds on the value just set: 45 + 5 = 50.
  TransformExtensions::AddLocalEulerY(t, 5);
  TransformExtensions::SetLocalEulerZ(t, 60);
  ExpectNear(t.LocalEulerAngles(), Vector3(10, 50, 60));

  GameObject* source = GameObject::Create("Source");
  source->transform().SetPosition(Vector3(-1, 0, 9));
  source->transform().SetEulerAngles(Vector3(0, 180, 0));
  TransformExtensions::CopyPosRotFrom(t, source->transform());
  ExpectNear(t.Position(), Vector3(-1, 0, 9));
  // Half a turn about y points forward from +z to -z. Comparing the direction avoids Euler angles,
  // where several triples describe the same rotation.
  ExpectNear(t.Forward(), Vector3(0, 0, -1));
}

TEST_F(SceneObjectsTest, MaterialAlphaAndGreyKeepTheOtherChannels) {
  engine::Material lit("Lit");
  lit.SetMainColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  MaterialExtensions::SetAlpha(lit, 0.25f);
  EXPECT_EQ(lit.MainColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
  MaterialExtensions::SetGray(lit, 0.5f);
  // The alpha of 0.25 from the step before must come through the change to grey.
  EXPECT_EQ(lit.MainColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
}

class Jukebox : public SceneSingleton<Jukebox> {
 public:
  static inline int inits = 0;

 protected:
  void Init() override { ++inits; }
};

TEST_F(SceneObjectsTest, SceneSingletonIsMadeOnceAndNeverAfterItsDestruction) {
  // Has to be asked before the first Instance() call, which creates the object.
  EXPECT_FALSE(Jukebox::HasInstance());
  Jukebox* jukebox = Jukebox::Instance();
  ASSERT_NE(jukebox, nullptr);
  EXPECT_EQ(jukebox->gameObject().Name(), ".Jukebox");  // not registered: its C++ name
  EXPECT_TRUE(jukebox->gameObject().IsPersistent());
  EXPECT_EQ(Jukebox::Instance(), jukebox);
  EXPECT_EQ(Jukebox::inits, 1);
  EXPECT_EQ(Jukebox::GetTag(), "[Jukebox] ");

  engine::Destroy(&jukebox->gameObject());
  Frames(1);
  // After the destruction Instance() gives nullptr instead of a new object, and Init doesn't run
  // again. Callers that may run during shutdown must therefore expect null.
  EXPECT_EQ(Jukebox::Instance(), nullptr);
  EXPECT_TRUE(Jukebox::ApplicationIsQuitting());
  EXPECT_EQ(Jukebox::inits, 1);
}

class Radio : public SceneSingleton<Radio> {};

// The placed object bears the dotted name that a created singleton would get. Instance() must
// return the component on it rather than make a second one.
TEST_F(SceneObjectsTest, SceneSingletonAdoptsAnObjectOfItsName) {
  Radio* placed = GameObject::Create(".Radio")->AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(), placed);
}

}  // namespace
}  // namespace core_test
