/*
 * Registers the probe types for each test, routes probe callbacks into the fixture's log and
 * builds probe objects.
 */
#include "scene_probe.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/layers.h"

namespace scene_test {

void SceneTest::SetUp() {
  EngineTest::SetUp();
  engine::Reflect<Probe>("ScnProbe").Base<engine::Behaviour>();
  engine::Reflect<Tagalong>("ScnTagalong").Base<engine::Component>();
  Probe::sharedLog = &log;
}

void SceneTest::TearDown() {
  EngineTest::TearDown();
  // The fixture's log ends with the test, so the static pointer must not outlive it.
  Probe::sharedLog = nullptr;
}

Probe* SceneTest::MakeProbe(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  // Placed before the probe is added, so its first callbacks already see the final parent.
  if (parent) object->transform().SetParent(&parent->transform(), false);
  return object->AddComponent<Probe>();
}

}  // namespace scene_test
