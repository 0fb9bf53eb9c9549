/*
 * Checks when the world calls a behaviour's callbacks: create, enable, start, the fixed, normal
 * and late update passes, and the application notices. Probes append "name:event" entries to a
 * shared log, and the tests compare the whole log, so a missing, extra or misplaced call fails.
 * Frames(n) steps the world. Pass entries appear just for probes with logUpdates set, and many
 * tests clear the log first to leave out the setup.
 */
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
  // Fixed steps run on time saved up over the frames. After frame 2 there is 2/60 = 0.033 s: one
  // step leaves 0.013, and frame 3 brings that to 0.03, enough for one more.
  Frames(3);
  // Frame 1 has no fixed step (1/60 s < 0.02 s); frame 2 has one.
  EXPECT_EQ((Log{"Car:Start", "Car:Update", "Car:Late", "Car:Fixed", "Car:Update", "Car:Late", "Car:Fixed",
                 "Car:Update", "Car:Late"}),
            log);
}

TEST_F(BehaviourLifecycleTest, ADisabledBehaviourGetsNoUpdatesAndStartsWhenFirstEnabled) {
  Probe* probe = MakeProbe("Car");
  probe->logUpdates = true;
  // Switched off before the first frame, so its start is still owed and waits until the behaviour
  // is enabled.
  probe->SetEnabled(false);
  log.clear();
  Frames(3);
  EXPECT_TRUE(log.empty());
  probe->SetEnabled(true);
  Frames(1);
  // By frame 4 the saved time is 4/60 - 2 * 0.02 = 0.027 s, enough for one fixed step, and Start
  // has to come ahead of it.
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
  // What counts is the flag and the object's activity taken together. The five calls turn that off
  // once and on once; the second SetEnabled(false) and the SetActive(false) find the behaviour
  // already off and add nothing.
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
  // logUpdates is not set, so the passes leave no entries and an empty log means that no second
  // Start was run.
  EXPECT_TRUE(log.empty());
}

TEST_F(BehaviourLifecycleTest, AnInactiveObjectsBehaviourIsCreatedButNotEnabledOrUpdated) {
  GameObject* shelf = GameObject::Create("Shelf");
  // The shelf goes inactive before the probe is added beneath it, so the probe is inactive through
  // its parent from the beginning.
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
  // C comes before A although A's parent is the oldest object: the order follows the adding of the
  // behaviours, not the tree or the names. Each pass also goes through all three before the next
  // one begins.
  EXPECT_EQ((Log{"C:Create", "C:Enable", "A:Create", "A:Enable", "B:Create", "B:Enable", "C:Start", "A:Start",
                 "B:Start", "C:Update", "A:Update", "B:Update", "C:Late", "A:Late", "B:Late"}),
            log);
}

// Behaviours with only some of the passes, one inheriting its pass from the type above it.
void NoteTo(const engine::Behaviour& b, const char* what) {
  // Writes into the running test's log through Probe's static pointer, and does nothing while no
  // log is set.
  if (Probe::sharedLog) Probe::sharedLog->push_back(b.gameObject().Name() + ":" + what);
}
class OnlyUpdates : public engine::Behaviour {
 public:
  void Update() override { NoteTo(*this, "Update"); }
};
// Declares no Update of its own, so a check of the type alone, without its bases, would wrongly
// drop it from the pass.
class InheritsUpdates : public OnlyUpdates {};
class OnlyFixed : public engine::Behaviour {
 public:
  void FixedUpdate() override { NoteTo(*this, "Fixed"); }
};
class OnlyLate : public engine::Behaviour {
 public:
  void LateUpdate() override { NoteTo(*this, "Late"); }
};
class NoPasses : public engine::Behaviour {};

// The world stops calling a pass a type does not have; those that do have it keep running in
// creation order, frame after frame, as others come and go.
TEST_F(BehaviourLifecycleTest, PassesRunInCreationOrderWhileTypesWithoutThemDropOut) {
  engine::Reflect<OnlyUpdates>("ScnOnlyUpdates").Base<engine::Behaviour>();
  engine::Reflect<InheritsUpdates>("ScnInheritsUpdates").Base<OnlyUpdates>();
  engine::Reflect<OnlyFixed>("ScnOnlyFixed").Base<engine::Behaviour>();
  engine::Reflect<OnlyLate>("ScnOnlyLate").Base<engine::Behaviour>();
  engine::Reflect<NoPasses>("ScnNoPasses").Base<engine::Behaviour>();
  Probe* first = MakeProbe("P1");
  GameObject::Create("N")->AddComponent<NoPasses>();
  GameObject::Create("U")->AddComponent<OnlyUpdates>();
  GameObject::Create("F")->AddComponent<OnlyFixed>();
  GameObject::Create("I")->AddComponent<InheritsUpdates>();
  OnlyLate* late = GameObject::Create("L")->AddComponent<OnlyLate>();
  Probe* last = MakeProbe("P2");
  first->logUpdates = last->logUpdates = true;
  // Runs each pass once by hand, so the fixed pass does not depend on saved-up time. The log is
  // returned as a copy, because the next call clears it.
  auto passes = [&] {
    log.clear();
    engine::World::Get().RunFixedUpdate();
    engine::World::Get().RunUpdate();
    engine::World::Get().RunLateUpdate();
    return log;
  };
  // Gets the Start calls out of the way, which would otherwise turn up among the entries compared
  // below.
  Frames(1);
  const Log all = {"P1:Fixed", "F:Fixed", "P2:Fixed", "P1:Update", "U:Update", "I:Update",
                   "P2:Update", "P1:Late", "L:Late", "P2:Late"};
  // Repeated because a pass is dropped after the world has found a type to be without it; a type
  // dropped wrongly could still look right in the first round.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(all, passes()) << "round " << i;

  engine::Destroy(first);
  late->SetEnabled(false);
  // Added last, so it belongs at the end of every pass, and the gap left by P1 must not reorder
  // those between.
  Probe* added = MakeProbe("P3");
  added->logUpdates = true;
  Frames(1);
  EXPECT_EQ((Log{"F:Fixed", "P2:Fixed", "P3:Fixed", "U:Update", "I:Update", "P2:Update", "P3:Update", "P2:Late",
                 "P3:Late"}),
            passes());
  // L comes back ahead of P2 and P3: its place is that of its creation, not of the moment it was
  // last enabled.
  late->SetEnabled(true);
  EXPECT_EQ((Log{"F:Fixed", "P2:Fixed", "P3:Fixed", "U:Update", "I:Update", "P2:Update", "P3:Update", "L:Late",
                 "P2:Late", "P3:Late"}),
            passes());
}

// Adds a probe to a new object from inside its own update.
class Spawner : public engine::Behaviour {
 public:
  bool spawned = false;
  void Update() override {
    // Without the flag each frame would add another probe.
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
  // Create and enable run at once, inside the spawner's Update. The probe logs its passes, yet
  // there is no late entry, although that pass was still to come in this frame.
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
  // Every Blur comes before the first Pause, each in creation order. Inactive and disabled
  // behaviours are told as well; Gone, destroyed before the last frame, is not.
  EXPECT_EQ((Log{"Inactive:Blur", "Disabled:Blur", "Running:Blur", "Inactive:Pause", "Disabled:Pause",
                 "Running:Pause"}),
            log);
}

}  // namespace
}  // namespace scene_test
