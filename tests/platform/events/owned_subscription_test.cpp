/*
 * Checks that a subscription made by a component ends with that component, without a Remove call.
 * LapListener and Destroyer subscribe to two events of this file when they are created, and the
 * tests then destroy objects or single components before, between or during raises. The events
 * outlive the single test, so the fixture empties them on both sides of each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace {

engine::Event<> raceStarted;
engine::Event<int> lapDone;

// A component that listens while it lives.
class LapListener : public engine::Behaviour {
 public:
  // Still null when OnCreate subscribes, because a test can set it only after AddComponent
  // returns. OnLap therefore checks it first.
  std::vector<int>* heard = nullptr;
  int starts = 0;
  void OnCreate() override {
    raceStarted.Add(this, &LapListener::OnRaceStarted);
    lapDone.Add(this, &LapListener::OnLap);
  }
  void OnRaceStarted() { ++starts; }
  void OnLap(int lap) {
    if (heard) heard->push_back(lap);
  }
};

// Destroys another listener's object from inside the raise.
class Destroyer : public engine::Behaviour {
 public:
  engine::GameObject* victim = nullptr;
  void OnCreate() override { lapDone.Add(this, &Destroyer::OnLap); }
  // The victim is destroyed while lapDone is still going through its subscribers, which is the
  // case the same-raise test needs.
  void OnLap(int) {
    if (victim) engine::Destroy(victim);
  }
};

class OwnedSubscriptionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Entries left in these globals would be called by the next raise and would spoil the checks
    // on HasSubscribers and SubscriberCount.
    raceStarted.Clear();
    lapDone.Clear();
    engine::Reflect<LapListener>("EvLapListener").Base<engine::Behaviour>();
    engine::Reflect<Destroyer>("EvDestroyer").Base<engine::Behaviour>();
  }
  void TearDown() override {
    // The subscriptions are dropped while the engine is still up, before the base class takes it
    // down.
    raceStarted.Clear();
    lapDone.Clear();
    EngineTest::TearDown();
  }
};

TEST_F(OwnedSubscriptionTest, ASubscriptionEndsWhenItsComponentIsDestroyed) {
  std::vector<int> heard;
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<LapListener>();
  listener->heard = &heard;
  engine::Fire(lapDone, 1);
  engine::Destroy(&listener->gameObject());
  // Silent from the moment of destruction, before the object is gone.
  engine::Fire(lapDone, 2);
  EXPECT_FALSE(lapDone.HasSubscribers());
  Frames(1);
  // The object's memory is freed now; a dangling call would show under ASan.
  engine::Fire(lapDone, 3);
  engine::Fire(raceStarted);
  EXPECT_EQ((std::vector<int>{1}), heard);
}

TEST_F(OwnedSubscriptionTest, DestroyingAComponentAloneEndsItsSubscriptions) {
  auto* object = engine::GameObject::Create("Listener");
  auto* listener = object->AddComponent<LapListener>();
  // Only the component goes. The object stays, so after the frame it can still be asked for the
  // component and must answer null.
  engine::Destroy(listener);
  Frames(1);
  engine::Fire(raceStarted);
  EXPECT_FALSE(raceStarted.HasSubscribers());
  EXPECT_EQ(nullptr, object->GetComponent<LapListener>());
}

TEST_F(OwnedSubscriptionTest, AListenerDestroyedEarlierInTheSameRaiseIsNotCalled) {
  std::vector<int> heard;
  // The destroyer has to be created before the listener. Subscribers are called in order, so the
  // listener is still waiting for its turn when its object is destroyed, and it must be skipped
  // although the raise began with it in the list.
  auto* destroyer = engine::GameObject::Create("Destroyer")->AddComponent<Destroyer>();
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<LapListener>();
  listener->heard = &heard;
  destroyer->victim = &listener->gameObject();
  engine::Fire(lapDone, 1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(OwnedSubscriptionTest, OtherSubscribersStayWhenOneOwnerGoes) {
  std::vector<int> heardA, heardB;
  auto* a = engine::GameObject::Create("A")->AddComponent<LapListener>();
  auto* b = engine::GameObject::Create("B")->AddComponent<LapListener>();
  a->heard = &heardA;
  b->heard = &heardB;
  engine::Destroy(&a->gameObject());
  Frames(1);
  engine::Fire(lapDone, 4);
  EXPECT_TRUE(heardA.empty());
  EXPECT_EQ((std::vector<int>{4}), heardB);
  // Two components subscribed to lapDone and one was destroyed, which leaves one entry.
  EXPECT_EQ(1u, lapDone.SubscriberCount());
}

TEST_F(OwnedSubscriptionTest, RemovalByOwnerAndMethodWorksForComponents) {
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<LapListener>();
  // The component listens to two events. Removing it from this one must leave its subscription to
  // lapDone alone.
  raceStarted.Remove(listener, &LapListener::OnRaceStarted);
  engine::Fire(raceStarted);
  EXPECT_EQ(0, listener->starts);
  EXPECT_TRUE(lapDone.HasSubscribers());
}

}  // namespace
