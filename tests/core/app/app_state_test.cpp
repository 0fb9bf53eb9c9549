/*
 * Sends focus, pause and quit notices through the app lifecycle and checks that the dispatcher
 * turns each into its own event and log line, in the order sent. The dispatcher is created and the
 * listeners are added before the first notice, since the whole recorded sequence is compared.
 * Creating it again must keep the same instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/app_state_event_dispatcher.h"
#include "core/extensions/persistent_anchor.h"
#include "platform/app/app_lifecycle.h"
#include "support/core_test_fixture.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using testing_support::LogCapture;

class AppStateTest : public CoreTest {};

TEST_F(AppStateTest, NoticesBecomeLoggedEvents) {
  AppStateEventDispatcher::Create();
  AppStateEventDispatcher* dispatcher = AppStateEventDispatcher::Instance();
  ASSERT_NE(dispatcher, nullptr);
  AppStateEventDispatcher::Create();
  EXPECT_EQ(AppStateEventDispatcher::Instance(), dispatcher);
  EXPECT_EQ(dispatcher->gameObject().Name(), "AppStateEventDispatcher");
  EXPECT_EQ(dispatcher->transform().Parent(), PersistentAnchor::Get());

  std::vector<std::string> raised;
  GameObject* owner = GameObject::Create("Listener");
  auto* life = owner->AddComponent<engine::Behaviour>();
  auto add = [&](EventExtensions::EventDelegate& event, const char* name) {
    // `name` is copied because the listener runs after `add` has returned, while `raised` lives
    // until the end of the test.
    event.Add(life, name, [&raised, name] { raised.push_back(name); });
  };
  add(AppStateEventDispatcher::WillPause, "pause");
  add(AppStateEventDispatcher::WillResume, "resume");
  add(AppStateEventDispatcher::WillLoseFocus, "lose");
  add(AppStateEventDispatcher::WillRegainFocus, "regain");
  add(AppStateEventDispatcher::WillQuit, "quit");

  LogCapture log;
  engine::AppLifecycle::Get().FocusChanged(false);
  engine::AppLifecycle::Get().PauseChanged(true);
  engine::AppLifecycle::Get().PauseChanged(false);
  engine::AppLifecycle::Get().FocusChanged(true);
  engine::AppLifecycle::Get().QuitRequested();
  // Comparing the whole list also catches a notice that raises an extra event.
  EXPECT_EQ(raised, (std::vector<std::string>{"lose", "pause", "resume", "regain", "quit"}));
  for (const char* line : {"[AppStateDispatcher] Will lose focus", "[AppStateDispatcher] Will pause",
                           "[AppStateDispatcher] Will resume", "[AppStateDispatcher] Will regain focus",
                           "[AppStateDispatcher] Will quit"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
  }
  // The events are static and their listeners refer to the local `raised`, so the owner is
  // destroyed before that goes out of scope.
  engine::Destroy(owner);
}

}  // namespace
}  // namespace core_test
