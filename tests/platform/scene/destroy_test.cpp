/*
 * Checks that destruction comes in two steps: engine::Destroy marks an object or component at
 * once, so that lookups and handles read it as none, and the end of the frame runs its disable and
 * destroy callbacks and lets it go. The tests step the engine with Frames(n) and compare the
 * callback log that Probe fills. Creating a probe writes to that log too, so a test that compares
 * the whole log clears it just before the part under test. A pointer to something destroyed may be
 * used until the next Frames call, but not after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/scene/ref.h"
#include "platform/schedule/call_scheduler.h"
#include "platform/schedule/routine_runner.h"
#include "scene_probe.h"
#include "support/log_capture.h"

namespace scene_test {
namespace {

using engine::GameObject;
using Log = std::vector<std::string>;

using DestroyTest = SceneTest;

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameButReadsAsNoneAtOnce) {
  Probe* probe = MakeProbe("Car");
  // Lets the start-up callbacks run first, so that after the clear the log holds only what
  // destruction writes.
  Frames(1);
  log.clear();
  engine::Destroy(&probe->gameObject());
  EXPECT_TRUE(probe->gameObject().IsDestroyed());
  EXPECT_TRUE(probe->IsDestroyed());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(nullptr, engine::World::Get().Find("Car"));
  Frames(1);
  EXPECT_EQ((Log{"Car:Disable", "Car:Destroy"}), log);
  EXPECT_TRUE(engine::World::Get().Roots().empty());
  EXPECT_EQ(0u, engine::World::Get().BehaviourCount());
}

// Destroys its victim from its update.
class Killer : public engine::Behaviour {
 public:
  GameObject* victim = nullptr;
  void Update() override {
    if (victim) engine::Destroy(victim);
    // Forgets the victim after one use, because the object is gone once this frame ends and the
    // pointer would dangle.
    victim = nullptr;
  }
};

TEST_F(DestroyTest, ADestroyedObjectGetsNoMoreCallbacksInTheFrameItIsDestroyed) {
  engine::Reflect<Killer>("ScnKiller").Base<engine::Behaviour>();
  // The killer is created before the probes so that its Update comes before Second's; otherwise
  // Second would already have been updated when it is destroyed.
  auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
  Probe* first = MakeProbe("First");
  Probe* second = MakeProbe("Second");
  first->logUpdates = second->logUpdates = true;
  Frames(1);
  killer->victim = &second->gameObject();
  log.clear();
  Frames(1);
  // Second still gets its fixed update, which runs before any Update. The killer's Update then
  // destroys it, so its own Update and LateUpdate are skipped while First gets both, and its
  // teardown closes the frame.
  EXPECT_EQ((Log{"First:Fixed", "Second:Fixed", "First:Update", "First:Late", "Second:Disable", "Second:Destroy"}),
            log);
}

TEST_F(DestroyTest, DestroyIsIdempotent) {
  Probe* probe = MakeProbe("Car");
  log.clear();
  engine::Destroy(&probe->gameObject());
  engine::Destroy(&probe->gameObject());
  // Destroying a component whose object is already doomed must not add a second round of callbacks
  // either.
  engine::Destroy(probe);
  Frames(1);
  // The cast gives the null pointer a type, since Destroy takes objects as well as components.
  engine::Destroy(static_cast<GameObject*>(nullptr));
  EXPECT_EQ((Log{"Car:Disable", "Car:Destroy"}), log);
}

TEST_F(DestroyTest, EveryObjectOfTheTreeIsDisabledAndDestroyed) {
  Probe* car = MakeProbe("Car");
  Probe* wheel = MakeProbe("Wheel", &car->gameObject());
  MakeProbe("Hub", &wheel->gameObject());
  engine::Ref<GameObject> hub = engine::World::Get().Find("Hub");
  log.clear();
  engine::Destroy(&car->gameObject());
  // Only the car was passed to Destroy, yet the handle two levels further down reads as none
  // before any frame has run.
  EXPECT_FALSE(hub);
  Frames(1);
  // Three probes with two callbacks each. The order between the objects is left open; only the
  // order within each one is checked.
  ASSERT_EQ(6u, log.size());
  // Each behaviour is disabled before it is destroyed.
  for (const char* name : {"Car", "Wheel", "Hub"}) {
    auto disable = std::find(log.begin(), log.end(), std::string(name) + ":Disable");
    auto destroy = std::find(log.begin(), log.end(), std::string(name) + ":Destroy");
    ASSERT_NE(log.end(), disable) << name;
    // Needed before the comparison below: a missing entry gives end(), which lies after any found
    // position, so the order check alone would pass.
    ASSERT_NE(log.end(), destroy) << name;
    EXPECT_LT(disable, destroy) << name;
  }
}

TEST_F(DestroyTest, AnInactiveBehaviourIsDestroyedWithoutBeingDisabledAgain) {
  Probe* probe = MakeProbe("Car");
  // This already disables the probe, and the clear drops that entry. A second Disable would
  // therefore show up in the log.
  probe->gameObject().SetActive(false);
  log.clear();
  engine::Destroy(&probe->gameObject());
  Frames(1);
  EXPECT_EQ((Log{"Car:Destroy"}), log);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromItsParent) {
  Probe* car = MakeProbe("Car");
  Probe* wheel = MakeProbe("Wheel", &car->gameObject());
  engine::Destroy(&wheel->gameObject());
  EXPECT_EQ(1, car->transform().ChildCount());  // still there until the frame ends
  Frames(1);
  EXPECT_EQ(0, car->transform().ChildCount());
  EXPECT_FALSE(car->IsDestroyed());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  Probe* probe = MakeProbe("Car");
  auto* extra = probe->gameObject().AddComponent<Tagalong>();
  log.clear();
  engine::Destroy(probe);
  EXPECT_EQ(nullptr, probe->gameObject().GetComponent<Probe>());
  // Fetched before the frame runs, because the probe that leads to the object does not survive it.
  GameObject* car = &probe->gameObject();
  Frames(1);
  EXPECT_EQ((Log{"Car:Disable", "Car:Destroy"}), log);
  EXPECT_FALSE(car->IsDestroyed());
  ASSERT_EQ(1u, car->Components().size());
  EXPECT_EQ(extra, car->Components()[0].get());
}

// Schedules a call and starts a routine.
class Busy : public engine::Behaviour {
 public:
  int calls = 0;
  void Tick() { ++calls; }
  // Never finishes by itself, so the routine count can only return to zero by cancellation.
  engine::Routine Spin() {
    for (;;) co_await engine::NextFrame();
  }
};

TEST_F(DestroyTest, DestroyCancelsPendingCallsAndRoutinesAtOnce) {
  // The call and the routine are started by name below, so both must be registered under those
  // names.
  engine::Reflect<Busy>("ScnBusy").Base<engine::Behaviour>().Method("Tick", &Busy::Tick).Routine("Spin", &Busy::Spin);
  GameObject* car = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel");
  // Busy sits on the child while the parent gets destroyed, so the cancelling has to reach down
  // the tree.
  wheel->transform().SetParent(&car->transform());
  auto* busy = wheel->AddComponent<Busy>();
  busy->InvokeRepeating("Tick", 0.0f, 0.0f);
  busy->StartRoutine("Spin");
  ASSERT_EQ(1u, engine::RoutineRunner::Main().Count());
  engine::Destroy(car);
  // Everything up to the call count is checked before a frame runs: cancelling must not wait for
  // the deferred teardown, and busy is still there to be asked.
  EXPECT_FALSE(busy->IsInvoking());
  EXPECT_EQ(0u, engine::CallScheduler::Main().PendingCount());
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
  EXPECT_EQ(0, busy->calls);
  Frames(2);
  EXPECT_EQ(0u, engine::RoutineRunner::Main().Count());
}

TEST_F(DestroyTest, AComponentAddedToADestroyedObjectGoesWithIt) {
  GameObject* car = GameObject::Create("Car");
  engine::Destroy(car);
  Probe* late = car->AddComponent<Probe>();
  late->logUpdates = true;
  EXPECT_TRUE(late->IsDestroyed());
  Frames(3);  // the object is freed after frame 1; a behaviour left behind would be used after that
  EXPECT_EQ(0u, engine::World::Get().BehaviourCount());
  // Other callbacks of the late probe may be logged; what must not appear is an update of a
  // component on a doomed object.
  for (const std::string& entry : log) EXPECT_EQ(std::string::npos, entry.find("Update")) << entry;
}

// Adds a component to its own object while being destroyed.
class Clinger : public engine::Behaviour {
 public:
  // Adds to the object's components while that object is being torn down, so the teardown has to
  // cope with a component that was not there when it began.
  void OnDestroy() override { gameObject().AddComponent<Probe>()->logUpdates = true; }
};

TEST_F(DestroyTest, AComponentAddedDuringDestructionGoesWithTheObject) {
  engine::Reflect<Clinger>("ScnClinger").Base<engine::Behaviour>();
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<Clinger>();
  engine::Destroy(car);
  Frames(3);
  EXPECT_EQ(0u, engine::World::Get().BehaviourCount());
  for (const std::string& entry : log) EXPECT_EQ(std::string::npos, entry.find("Update")) << entry;
}

TEST_F(DestroyTest, ADestroyedObjectCannotBeReparentedOrAdoptChildren) {
  testing_support::LogCapture capture;
  GameObject* home = GameObject::Create("Home");
  GameObject* car = GameObject::Create("Car");
  Probe* wheel = MakeProbe("Wheel", car);
  engine::Destroy(car);
  // Moving a doomed child out to a live parent would keep it alive but destroyed.
  wheel->transform().SetParent(&home->transform());
  // A new child under a doomed parent would be freed with it behind the world's back.
  Probe* orphan = MakeProbe("Orphan");
  orphan->logUpdates = true;
  orphan->transform().SetParent(&car->transform());
  Frames(3);
  EXPECT_EQ(0, home->transform().ChildCount());
  ASSERT_FALSE(orphan->IsDestroyed());
  EXPECT_EQ(nullptr, orphan->transform().Parent());
  // Only the orphan is left: the wheel went with the car, as its Destroy entry in the log
  // confirms.
  EXPECT_EQ(1u, engine::World::Get().BehaviourCount());
  EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "Wheel:Destroy"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Car"));
}

TEST_F(DestroyTest, DestroyNonPersistentKeepsPersistentRootsAndTheirChildren) {
  Probe* anchor = MakeProbe("Anchor");
  Probe* manager = MakeProbe("Manager", &anchor->gameObject());
  MakeProbe("SceneThing");
  // Set on the child, but the flag counts for the root, so Anchor survives together with Manager.
  manager->gameObject().SetPersistent();
  log.clear();
  engine::World::Get().DestroyNonPersistent();
  // No Frames call comes before this: DestroyNonPersistent has finished the teardown when it
  // returns, unlike Destroy.
  EXPECT_EQ((Log{"SceneThing:Disable", "SceneThing:Destroy"}), log);
  EXPECT_EQ(&manager->gameObject(), engine::World::Get().Find("Anchor/Manager"));
}

}  // namespace
}  // namespace scene_test
