#include <gtest/gtest.h>

#include "platform/app/app_lifecycle.h"
#include "platform/reflect/type_registry.h"
#include "scene_probe.h"

namespace scene_test {
namespace {

using engine::GameObject;
using Log = std::vector<std::string>;

using BehaviourLifecycleTest = SceneTest;

TEST_F(BehaviourLifecycleTest, CreateAndEnableRunInsideAddComponent) {
  MakeProbe("Car");
  EXPECT_EQ((Log{"Car:Create", "Car:Enable"}), log);
}

TEST_F(BehaviourLifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
  Probe* probe = MakeProbe("Car");
  probe->logUpdates = true;
  log.clear();
  Frames(3);
  // Frame 1 has no fixed step (1/60 s < 0.02 s); frame 2 has one.
  EXPECT_EQ((Log{"Car:Start", "Car:Update", "Car:Late", "Car:Fixed", "Car:Update", "Car:Late", "Car:Fixed",
                 "Car:Update", "Car:Late"}),
            log);
}

TEST_F(BehaviourLifecycleTest, ADisabledBehaviourGetsNoUpdatesAndStartsWhenFirstEnabled) {
  Probe* probe = MakeProbe("Car");
  probe->logUpdates = true;
  probe->SetEnabled(false);
  log.clear();
  Frames(3);
  EXPECT_TRUE(log.empty());
  probe->SetEnabled(true);
  Frames(1);
  EXPECT_EQ((Log{"Car:Enable", "Car:Start", "Car:Fixed", "Car:Update", "Car:Late"}), log);
}

TEST_F(BehaviourLifecycleTest, EnableAndDisableFollowTheFlagAndTheObjectsActivity) {
  Probe* probe = MakeProbe("Car");
  Frames(1);
  log.clear();
  probe->SetEnabled(false);
  probe->SetEnabled(false);
  probe->gameObject().SetActive(false);
  probe->SetEnabled(true);  // still inactive: no enable yet
  probe->gameObject().SetActive(true);
  EXPECT_EQ((Log{"Car:Disable", "Car:Enable"}), log);
  EXPECT_TRUE(probe->IsActiveAndEnabled());
}

TEST_F(BehaviourLifecycleTest, StartIsNotRunAgainAfterReenabling) {
  Probe* probe = MakeProbe("Car");
  Frames(1);
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  log.clear();
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(BehaviourLifecycleTest, AnInactiveObjectsBehaviourIsCreatedButNotEnabledOrUpdated) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  Probe* probe = MakeProbe("Car", shelf);
  probe->logUpdates = true;
  Frames(2);
  EXPECT_EQ((Log{"Car:Create"}), log);
  shelf->SetActive(true);
  Frames(1);
  EXPECT_EQ((Log{"Car:Create", "Car:Enable", "Car:Start", "Car:Fixed", "Car:Update", "Car:Late"}), log);
}

TEST_F(BehaviourLifecycleTest, UpdatesRunInCreationOrder) {
  GameObject* parent = GameObject::Create("Parent");
  Probe* c = MakeProbe("C");
  Probe* a = MakeProbe("A", parent);
  Probe* b = MakeProbe("B");
  for (Probe* p : {a, b, c}) p->logUpdates = true;
  Frames(1);
  EXPECT_EQ((Log{"C:Create", "C:Enable", "A:Create", "A:Enable", "B:Create", "B:Enable", "C:Start", "A:Start",
                 "B:Start", "C:Update", "A:Update", "B:Update", "C:Late", "A:Late", "B:Late"}),
            log);
}

// Adds a probe to a new object from inside its own update.
class Spawner : public engine::Behaviour {
 public:
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    auto* probe = GameObject::Create("Spawned")->AddComponent<Probe>();
    probe->logUpdates = true;
  }
};

TEST_F(BehaviourLifecycleTest, ABehaviourAddedDuringUpdateStartsInTheNextFrame) {
  engine::Reflect<Spawner>("ScnSpawner").Base<engine::Behaviour>();
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ((Log{"Spawned:Create", "Spawned:Enable"}), log);
  log.clear();
  Frames(1);
  // Frame 2 has a fixed step, which is where the start comes first.
  EXPECT_EQ((Log{"Spawned:Start", "Spawned:Fixed", "Spawned:Update", "Spawned:Late"}), log);
}

TEST_F(BehaviourLifecycleTest, ApplicationNoticesReachEveryLiveBehaviour) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  MakeProbe("Inactive", shelf);
  Probe* disabled = MakeProbe("Disabled");
  disabled->SetEnabled(false);
  MakeProbe("Running");
  Probe* gone = MakeProbe("Gone");
  engine::Destroy(&gone->gameObject());
  Frames(1);
  log.clear();
  engine::AppLifecycle::Get().PauseChanged(true);
  EXPECT_EQ((Log{"Inactive:Blur", "Disabled:Blur", "Running:Blur", "Inactive:Pause", "Disabled:Pause",
                 "Running:Pause"}),
            log);
}

}  // namespace
}  // namespace scene_test
