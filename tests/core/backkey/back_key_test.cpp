/*
 * Sends back presses to EscapeButtonHandler and checks which receiver answers. The handler works
 * as a stack: the receiver registered last gets the press and stays until it is deregistered.
 * Receivers append their name to the list from Pressed(), which the fixture empties before a test
 * starts, so the tests can compare who was reached and in what order. Most tests call
 * EscapePressed directly; one sends a scripted Escape key through the EscapeButtonListener that
 * Init sets up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/backkey/escape_button_handler.h"
#include "core/backkey/escape_button_listener.h"
#include "platform/base/runtime_platform.h"
#include "platform/reflect/type_registry.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using testing_support::LogCapture;

// The list is a function static and outlives a test; without the clear in SetUp, names from an
// earlier test would be counted.
std::vector<std::string>& Pressed() {
  static std::vector<std::string> pressed;
  return pressed;
}

// A plain receiver, not a component: it has to deregister itself.
struct Receiver : IEscapeBackable {
  explicit Receiver(std::string name_) : name(std::move(name_)) {}
  void EscapeButtonAction() override { Pressed().push_back(name); }
  std::string name;
};

// A receiver that is a component, as the game's popups and panes are.
class Popup : public engine::Behaviour, public IEscapeBackable {
 public:
  void EscapeButtonAction() override { Pressed().push_back(gameObject().Name()); }
};

class BackKeyTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Reflect<Popup>("Popup").Base<engine::Behaviour>();
    Pressed().clear();
  }
};

TEST_F(BackKeyTest, TheLastRegisteredReceiverGetsThePressAndStays) {
  Receiver pane("pane"), popup("popup");
  EscapeButtonHandler::EscapePressed();  // empty stack: nothing
  EscapeButtonHandler::Register(&pane);
  EscapeButtonHandler::Register(&popup);
  EscapeButtonHandler::EscapePressed();
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"popup", "popup"}));
  EscapeButtonHandler::Deregister(&popup);
  EscapeButtonHandler::Deregister(&popup);  // not registered any more: nothing
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(Pressed().back(), "pane");
  EXPECT_EQ(EscapeButtonHandler::Count(), 1u);
}

TEST_F(BackKeyTest, AReceiverRegisteredTwiceIsReachedOnceAndStaysAfterOneDeregister) {
  Receiver window("window");
  EscapeButtonHandler::Register(&window);
  EscapeButtonHandler::Register(&window);
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(Pressed().size(), 1u);
  // Both registrations are kept as entries, so taking one away leaves the other and the receiver
  // is still contained.
  EscapeButtonHandler::Deregister(&window);
  EXPECT_TRUE(EscapeButtonHandler::Contains(&window));
}

TEST_F(BackKeyTest, DestroyedReceiversOnTopAreSkipped) {
  Popup* pane = GameObject::Create("Pane")->AddComponent<Popup>();
  Popup* first = GameObject::Create("FirstPopup")->AddComponent<Popup>();
  Popup* second = GameObject::Create("SecondPopup")->AddComponent<Popup>();
  EscapeButtonHandler::Register(pane);
  EscapeButtonHandler::Register(first);
  EscapeButtonHandler::Register(second);
  // The popups' scene went away without them deregistering.
  engine::Destroy(&first->gameObject());
  engine::Destroy(&second->gameObject());
  Frames(1);
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Pane"}));
  // Three receivers were registered and two destroyed, so one entry is left after the press.
  EXPECT_EQ(EscapeButtonHandler::Count(), 1u);

  LogCapture log;
  // The state text gives the object's name first and its type in brackets, here Pane and Popup.
  EscapeButtonHandler::DebugPrint();
  EXPECT_TRUE(log.Contains("[EscapeHandler] State: [Pane (Popup)]"));
}

TEST_F(BackKeyTest, TheBackKeyReachesTheStackOnceHoweverOftenInitRuns) {
  EscapeButtonHandler::Init();
  EscapeButtonHandler::Init();
  EscapeButtonHandler::Init();
  ASSERT_TRUE(EscapeButtonListener::Created());
  GameObject* listener = engine::World::Get().Find("PersistentAnchor/EscapeListener");
  ASSERT_NE(listener, nullptr);
  EXPECT_NE(listener->GetComponent<EscapeButtonListener>(), nullptr);

  Receiver pane("pane");
  EscapeButtonHandler::Register(&pane);
  // Three Init calls must still end in one delivery; a second listener answering the same key
  // would put pane in the list twice.
  Script().KeyPress(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"pane"}));
  // No new key press is scripted for these frames, so a count above 1 would mean that one press is
  // delivered repeatedly.
  Frames(2);
  EXPECT_EQ(Pressed().size(), 1u);
}

TEST_F(BackKeyTest, NoListenerOnIOS) {
  engine::Platform::Set(engine::RuntimePlatform::IOS);
  EscapeButtonListener::Create();
  EXPECT_FALSE(EscapeButtonListener::Created());
}

}  // namespace
}  // namespace core_test
