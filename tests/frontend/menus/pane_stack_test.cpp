/*
 * Checks how the menu controller keeps its stack of panes: what pushing, replacing and going back
 * leave on it, which pane is then visible and when input is open. The fixture builds a small menu
 * from JSON, so neither the scene nor its art takes part. Stacks are written bottom first, with
 * the main pane at index 0 throughout. Tests change panes through the controller or the back key
 * and let the transition end before looking at what is shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/backkey/escape_button_handler.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/pane.h"
#include "frontend/popups/window.h"
#include "platform/reflect/type_registry.h"
#include "platform/resources/object_template.h"
#include "platform/scene/game_object.h"

namespace menu_test {
namespace {

using Stack = std::vector<PaneType>;
// These short names let the expected stacks below be read as plain lists.
constexpr PaneType Main = PaneType::Main;
constexpr PaneType ChooseChapter = PaneType::ChooseChapter;
constexpr PaneType ChooseMode = PaneType::ChooseMode;
constexpr PaneType ChooseMap = PaneType::ChooseMap;
constexpr PaneType Results = PaneType::Results;
constexpr PaneType Options = PaneType::Options;

// A pane that may not hide while it holds something (a reward to claim, an inner window).
class StubbornPane : public Pane {
 public:
  // False from the start, so a test that wants the results pane to leave must set it first.
  bool canHide = false;
  // Counts the requests, so a test can tell a refusal that reached the pane from a call that did
  // nothing.
  int prepared = 0;
  bool CanHide() override { return canHide; }
  void PrepareToHide() override { ++prepared; }
};

// A menu of plain panes (the results pane cannot hide) and an exit window, without art.
class PaneStackTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // The type has to be registered before the JSON is instantiated, since the JSON names it.
    // Declaring the base gives it Pane's fields, of which "type" is set there.
    engine::Reflect<StubbornPane>("StubbornPane").Base<Pane>();
    // Only the main pane starts active, as the controller is expected to show the others itself.
    // Garage, HotSeat and Shop have no pane here, which a later test relies on.
    const engine::Json roots = engine::Json::parse(R"([
      {"name": "Panes", "children": [
        {"name": "Main", "components": [{"type": "MainPane", "fields": {"type": "Main", "hasBottomBar": true}}]},
        {"name": "Chapters", "active": false, "components": [{"type": "Pane", "fields": {"type": "ChooseChapter"}}]},
        {"name": "Modes", "active": false, "components": [{"type": "GameModePane", "fields": {"type": "ChooseMode"}}]},
        {"name": "Maps", "active": false, "components": [{"type": "MapPane", "fields": {"type": "ChooseMap"}}]},
        {"name": "Results", "active": false, "components": [{"type": "StubbornPane", "fields": {"type": "Results"}}]},
        {"name": "Options", "active": false, "components": [{"type": "Pane", "fields": {"type": "Options"}}]}
      ]},
      {"name": "Exit", "active": false, "components": [{"type": "Window"}]},
      {"name": "Menu", "components": [{"type": "MenuControl", "fields": {
        "mainPane": "Panes/Main", "chapterPane": "Panes/Chapters", "gameModePane": "Panes/Modes",
        "mapPane": "Panes/Maps", "resultsPane": "Panes/Results", "optionsPane": "Panes/Options",
        "exitWindow": "Exit"}}]}
    ])");
    engine::InstantiateRoots(roots, "pane stack test");
    // One frame lets the components start, and the wait then covers the main pane's opening slide.
    Frames(1);
    Settle();
  }

  // The main pane slides its play bar for half a second each way.
  static void Settle() { Seconds(0.6f); }

  MenuControl& Menu() const { return *MenuControl::instance; }
  StubbornPane& ResultsPane() const { return *Object("Panes/Results")->GetComponent<StubbornPane>(); }
  bool Shown(const std::string& path) const { return Object(path)->ActiveSelf(); }
  bool ExitShown() const { return Menu().IsExitWindowVisible(); }
  // Pushes panes as the screens do, from the main pane.
  void Open(const Stack& panes) {
    // Settling after each pane keeps one transition from running into the next. The main pane is
    // already on the stack and is not listed by callers.
    for (PaneType type : panes) {
      Menu().ShowPane(type, true);
      Settle();
    }
  }
};

TEST_F(PaneStackTest, TransitionsFollowTheTracesOfTheStack) {
  struct Case {
    const char* name;
    // Leaves out the main pane, which Open() starts from, whereas the stack expected afterwards
    // includes it.
    Stack before;
    std::function<void(MenuControl&)> step;
    Stack after;
    const char* shown;
  };
  const Case cases[] = {
      {"picking a chapter replaces the chapter pane with the mode pane beneath it",
       {ChooseMode, ChooseChapter}, [](MenuControl& m) { m.ShowPane(ChooseMode, false); },
       {Main, ChooseMode}, "Panes/Modes"},
      {"showing the top pane changes nothing", {ChooseMode}, [](MenuControl& m) { m.ShowPane(ChooseMode, true); },
       {Main, ChooseMode}, "Panes/Modes"},
      {"a new pane is pushed over the old", {ChooseMode}, [](MenuControl& m) { m.ShowPane(ChooseMap, true); },
       {Main, ChooseMode, ChooseMap}, "Panes/Maps"},
      {"a pane shown without a way back replaces the top", {ChooseMode},
       [](MenuControl& m) { m.ShowPane(Options, false); }, {Main, Options}, "Panes/Options"},
      {"back pops the top and shows the pane beneath", {ChooseMode, ChooseMap}, [](MenuControl& m) { m.GoBack(); },
       {Main, ChooseMode}, "Panes/Modes"},
      {"back from the chapters after a pick returns to the main pane", {ChooseMode, ChooseChapter},
       [](MenuControl& m) {
         // From Main, ChooseMode, ChooseChapter this drops the chapters and finds the mode pane
         // already beneath, so it is not added twice. Going back at once, with no wait, then
         // leaves Main alone.
         m.ShowPane(ChooseMode, false);
         m.GoBack();
       },
       {Main}, "Panes/Main"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the main pane for every case.
    while (Menu().StackTypes().size() > 1) {
      // One pane goes per round, so the cases do not depend on where the one before ended. The
      // loop stops with the main pane left.
      Menu().GoBack();
      Settle();
    }
    Open(c.before);
    c.step(Menu());
    Settle();
    EXPECT_EQ(Menu().StackTypes(), c.after);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(Menu().GetCurrentPaneType(), c.after.back());
    for (const char* path : {"Panes/Main", "Panes/Chapters", "Panes/Modes", "Panes/Maps", "Panes/Options"}) {
      // The conversion to a string makes this compare the text and not two pointers.
      if (std::string(path) != c.shown) {
        EXPECT_FALSE(Shown(path)) << path << " stays hidden";
      }
    }
    EXPECT_TRUE(MenuControl::inputEnabled) << "the shown pane opens the input again";
  }
}

TEST_F(PaneStackTest, GoingBackToAPaneReplacesTheTopWithIt) {
  // As after a race: the results over the mode list.
  Open({ChooseMode, Results});
  // Without this the pane would refuse to hide and the stack would stay as it is.
  ResultsPane().canHide = true;
  Menu().GoBackTo(ChooseMap);
  Settle();
  // The results give way to the maps, while the mode list below them stays, so a further step back
  // would lead there.
  EXPECT_EQ(Menu().StackTypes(), (Stack{Main, ChooseMode, ChooseMap}));
  EXPECT_TRUE(Shown("Panes/Maps"));
  EXPECT_FALSE(Shown("Panes/Results"));
}

TEST_F(PaneStackTest, APaneThatCannotHidePreparesInsteadAndKeepsTheStack) {
  Open({ChooseMode, Results});
  // Three different ways out are tried in a row. The pane refuses each, so there is no transition
  // to wait for.
  Menu().GoBack();
  Menu().GoBackTo(ChooseMap);
  PressBack();
  EXPECT_EQ(ResultsPane().prepared, 3) << "back, back-to and the back key each ask it to prepare";
  EXPECT_EQ(Menu().StackTypes(), (Stack{Main, ChooseMode, Results}));
  EXPECT_TRUE(Shown("Panes/Results"));
}

TEST_F(PaneStackTest, BackOnTheMainPaneTogglesTheExitWindowAndPlayWaitsForIt) {
  EXPECT_FALSE(ExitShown());
  PressBack();
  EXPECT_TRUE(ExitShown());
  EXPECT_EQ(Menu().StackTypes(), Stack{Main});
  // Called directly and not by a tap, so it is the controller itself that has to hold play back.
  Menu().ShowSinglePlayer();
  EXPECT_EQ(Menu().StackTypes(), Stack{Main}) << "play does nothing while the exit window is shown";
  PressBack();
  EXPECT_FALSE(ExitShown());
}

TEST_F(PaneStackTest, TheBackKeyIsSwallowedWhileTheInputIsOff) {
  Open({ChooseMode});
  // Closes the gate by hand, as a pane does during a transition. The same key press is repeated
  // with the gate open, to show that the flag alone made the difference.
  MenuControl::inputEnabled = false;
  PressBack();
  EXPECT_EQ(Menu().StackTypes(), (Stack{Main, ChooseMode}));
  MenuControl::inputEnabled = true;
  PressBack();
  Settle();
  EXPECT_EQ(Menu().StackTypes(), Stack{Main});
}

TEST_F(PaneStackTest, AnUnregisteredPaneIsNeverLookedUp) {
  for (PaneType missing : {PaneType::Garage, PaneType::HotSeat, PaneType::Shop}) {
    Menu().ShowPane(missing, true);
    // The request is dropped whole: the main pane is neither covered nor hidden, and the log is
    // the only trace.
    EXPECT_EQ(Menu().StackTypes(), Stack{Main});
    EXPECT_TRUE(Shown("Panes/Main"));
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No pane of type Garage in the menu"));
  EXPECT_TRUE(log.Contains("[Menu] Trying to show: Garage"));
}

TEST_F(PaneStackTest, ThePaneProtocolOpensAndClosesTheInputGate) {
  Pane& options = *Object("Panes/Options")->GetComponent<Pane>();
  // The steps are called directly on a pane that was never opened. Hiding closes the gate for the
  // whole menu, and it stays closed until a pane reports that it is fully shown.
  options.WillHide();
  EXPECT_FALSE(MenuControl::inputEnabled);
  PressBack();
  EXPECT_EQ(Menu().StackTypes(), Stack{Main});
  EXPECT_FALSE(ExitShown()) << "the back key did nothing while the gate was closed";
  options.ShowFinished();
  EXPECT_TRUE(MenuControl::inputEnabled);
  EXPECT_TRUE(options.IsInitialized()) << "every registered pane is initialised with the controller";
}

}  // namespace
}  // namespace menu_test
