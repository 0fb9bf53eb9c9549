/*
 * Sends focus, pause and quit notices to the application's lifecycle and checks which callbacks a
 * behaviour hears, and in what order. Each case lists notices as short words, which the test turns
 * into calls one by one while the listener writes down what reaches it. Losing focus always comes
 * before pausing and resuming before regaining focus, even when the notices leave a step out. A
 * notice that changes nothing is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/app_lifecycle.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace {

// Writes what the application notices turn into.
class Listener : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { heard.push_back("Quit"); }
};

struct LifecycleCase {
  std::string name;
  std::vector<std::string> notices;  // "focus+", "focus-", "pause+", "pause-", "quit"
  std::vector<std::string> expected;
  // Makes GoogleTest print the case's name in place of the struct's raw bytes.
  friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class AppLifecycleTest : public testing_support::EngineTest, public testing::WithParamInterface<LifecycleCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Reflect<Listener>("AppListener").Base<engine::Behaviour>();
  }
};

TEST_P(AppLifecycleTest, TurnsNoticesIntoCallbacks) {
  auto* listener = engine::GameObject::Create("App")->AddComponent<Listener>();
  // The cases expect to begin focused, running and not yet quitting. The lifecycle is one shared
  // object, so that state must not carry over from one case to the next.
  engine::AppLifecycle& app = engine::AppLifecycle::Get();
  for (const std::string& notice : GetParam().notices) {
    // A word that matches none of these lines does nothing, so a new kind of notice needs a line
    // here as well as a case.
    if (notice == "focus+") app.FocusChanged(true);
    if (notice == "focus-") app.FocusChanged(false);
    if (notice == "pause+") app.PauseChanged(true);
    if (notice == "pause-") app.PauseChanged(false);
    if (notice == "quit") app.QuitRequested();
  }
  EXPECT_EQ(GetParam().expected, listener->heard);
}

// A lone "pause+" is heard as Blur then Pause, because the missing focus loss is filled in.
INSTANTIATE_TEST_SUITE_P(
    Notices, AppLifecycleTest,
    testing::Values(
        LifecycleCase{"PausingLosesFocusFirst", {"pause+"}, {"Blur", "Pause"}},
        LifecycleCase{"FocusLossThenPause", {"focus-", "pause+"}, {"Blur", "Pause"}},
        LifecycleCase{"RepeatedNoticesAreDropped", {"focus-", "focus-", "pause+", "pause+"}, {"Blur", "Pause"}},
        LifecycleCase{"ResumeThenRegainFocus", {"pause+", "pause-", "focus+"}, {"Blur", "Pause", "Resume", "Focus"}},
        LifecycleCase{"RegainingFocusWhilePausedResumesFirst", {"pause+", "focus+"}, {"Blur", "Pause", "Resume", "Focus"}},
        LifecycleCase{"FocusAloneDoesNotPause", {"focus-", "focus+"}, {"Blur", "Focus"}},
        LifecycleCase{"NoticesOfTheStateAlreadyHeldAreDropped", {"focus+", "pause-"}, {}},
        LifecycleCase{"QuitIsSentOnce", {"quit", "quit"}, {"Quit"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

}  // namespace
