/*
 * Exercises the Event template: plain functions, object methods and tagged callbacks subscribe
 * through Add, and Raise or engine::Fire calls them in order of subscription. The subscribers
 * write to a list of strings or a counter, so a test can compare who was called, how often and in
 * which order. Later tests change the list from inside a raise, to pin down that a raise works on
 * the entries it began with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/event.h"

namespace {

using engine::Event;

// A plain subscriber that records what it heard.
struct Listener {
  // Borrowed from the test, which must outlive the calls. It may be null for a listener whose
  // methods are not called, as in the tagged callback test.
  std::vector<std::string>* calls;
  std::string name;
  void OnPing() { calls->push_back(name); }
  void OnScore(int points, const std::string& who) { calls->push_back(name + ":" + who + "=" + std::to_string(points)); }
};

// Shared by the tests of this file, so a test that checks it sets it to zero first and does not
// depend on which tests ran before.
int freeCalls = 0;
void FreePing() { ++freeCalls; }

TEST(EventTest, FireWithoutSubscribersDoesNothing) {
  Event<> changed;
  EXPECT_FALSE(changed.HasSubscribers());
  engine::Fire(changed);
  Event<int> scored;
  engine::Fire(scored, 3);
  SUCCEED();
}

TEST(EventTest, RaisesEverySubscriberInTheOrderTheySubscribed) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Event<> changed;
  // The second listener subscribes first, so the expected order can only come from subscription
  // and not from the names or the order of declaration.
  changed.Add(&b, &Listener::OnPing);
  changed.Add(&a, &Listener::OnPing);
  freeCalls = 0;
  changed.Add(&FreePing);
  engine::Fire(changed);
  EXPECT_EQ((std::vector<std::string>{"b", "a"}), calls);
  // FreePing has no access to the list of names, so only its number of calls is checked here, not
  // its place in the order.
  EXPECT_EQ(1, freeCalls);
}

TEST(EventTest, PassesArgumentsToEverySubscriber) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Event<int, const std::string&> scored;
  scored.Add(&a, &Listener::OnScore);
  scored.Add(&b, &Listener::OnScore);
  engine::Fire(scored, 7, std::string("player"));
  EXPECT_EQ((std::vector<std::string>{"a:player=7", "b:player=7"}), calls);
}

TEST(EventTest, ASubscriberAddedTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<> changed;
  changed.Add(&a, &Listener::OnPing);
  changed.Add(&a, &Listener::OnPing);
  engine::Fire(changed);
  EXPECT_EQ(2u, calls.size());
  calls.clear();
  // A removal takes out one matching entry, not all of them: two entries become one here, and the
  // second removal leaves none.
  changed.Remove(&a, &Listener::OnPing);
  engine::Fire(changed);
  EXPECT_EQ(1u, calls.size());
  changed.Remove(&a, &Listener::OnPing);
  EXPECT_FALSE(changed.HasSubscribers());
}

TEST(EventTest, RemovalMatchesBothOwnerAndMethod) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Event<> changed;
  changed.Add(&a, &Listener::OnPing);
  changed.Add(&b, &Listener::OnPing);
  changed.Remove(&b, &Listener::OnPing);
  changed.Remove(&FreePing);  // not subscribed: nothing happens
  engine::Fire(changed);
  EXPECT_EQ((std::vector<std::string>{"a"}), calls);
}

TEST(EventTest, RemovingAFreeFunctionAndATaggedCallback) {
  Event<> changed;
  int tagged = 0;
  Listener owner{nullptr, "owner"};
  // A lambda cannot be compared with another, so the address of this static serves as its
  // identity. Removal has to pass the same owner and the same address as Add did.
  static const char kTag = 0;
  changed.Add(&owner, &kTag, [&] { ++tagged; });
  freeCalls = 0;
  changed.Add(&FreePing);
  changed.Remove(&FreePing);
  changed.Remove(&owner, &kTag);
  engine::Fire(changed);
  EXPECT_EQ(0, freeCalls);
  EXPECT_EQ(0, tagged);
}

// Raising works on the list held when the raise began.
struct SelfEditing {
  Event<>* event;
  std::vector<std::string>* calls;
  SelfEditing* other = nullptr;
  std::string name;
  bool removeSelf = false;
  bool addOther = false;
  void OnPing() {
    calls->push_back(name);
    // This runs while the event is calling its subscribers, so the removal must not disturb the
    // walk over the remaining ones.
    if (removeSelf) event->Remove(this, &SelfEditing::OnPing);
    if (addOther && other) event->Add(other, &SelfEditing::OnPing);
  }
};

TEST(EventTest, ASubscriberMayRemoveItselfDuringARaise) {
  std::vector<std::string> calls;
  Event<> changed;
  // The values fill the fields in the order of their declaration: event, calls, other, name,
  // removeSelf. Reordering the fields would change what these lines set.
  SelfEditing first{&changed, &calls, nullptr, "first", true};
  SelfEditing second{&changed, &calls, nullptr, "second"};
  changed.Add(&first, &SelfEditing::OnPing);
  changed.Add(&second, &SelfEditing::OnPing);
  changed.Raise();
  EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
  calls.clear();
  changed.Raise();
  EXPECT_EQ((std::vector<std::string>{"second"}), calls);
}

TEST(EventTest, SubscribersAddedDuringARaiseWaitForTheNextRaise) {
  std::vector<std::string> calls;
  Event<> changed;
  SelfEditing late{&changed, &calls, nullptr, "late"};
  SelfEditing adder{&changed, &calls, &late, "adder"};
  adder.addOther = true;
  changed.Add(&adder, &SelfEditing::OnPing);
  changed.Raise();
  EXPECT_EQ((std::vector<std::string>{"adder"}), calls);
  calls.clear();
  // Switched off so that the second raise does not subscribe "late" once more.
  adder.addOther = false;
  changed.Raise();
  EXPECT_EQ((std::vector<std::string>{"adder", "late"}), calls);
}

TEST(EventTest, ClearDropsEverySubscriber) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<> changed;
  changed.Add(&a, &Listener::OnPing);
  changed.Clear();
  engine::Fire(changed);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
