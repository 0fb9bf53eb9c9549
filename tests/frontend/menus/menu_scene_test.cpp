/*
 * Walks through the loaded menu scene with scripted taps and back key presses, and checks which
 * panes, windows and popups are showing after each. Objects in the scene are found by path, and
 * the pane stack read from the menu lists the open panes from the bottom up, with the front one
 * last. Steps within a test depend on each other, since every tap acts on whatever the previous
 * step left in front. Several tests also read the captured log, so that a step which works but
 * reports an error still fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/backkey/escape_button_handler.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/player_info_bar.h"
#include "data/player_data.h"
#include "frontend/popups/popup_manager.h"
#include "frontend/popups/window.h"
#include "platform/animation/lottie_player.h"
#include "platform/render/text_mesh.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace menu_test {
namespace {

using Stack = std::vector<PaneType>;

class MenuFingerTest : public MenuSceneTest {
 protected:
  // Projects an object's world position to the screen point a finger must hit. It serves objects
  // held by pointer, such as the button of a popup created during the test.
  engine::Vector2 ScreenOfObject(const engine::GameObject& object) const {
    const engine::Vector3 p = MenuCamera().WorldToScreenPoint(object.transform().Position());
    return engine::Vector2(p.x, p.y);
  }
  bool ExitShown() const { return Menu().IsExitWindowVisible(); }
  // Asks for the state in the hierarchy, so an object under an inactive parent counts as hidden
  // too.
  bool Active(const std::string& path) const { return Object(path)->ActiveInHierarchy(); }
};

TEST_F(MenuFingerTest, TheMenuOpensOnTheMainPaneWithThePlayerBar) {
  EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main});
  EXPECT_TRUE(Active("Menu/Panes/Main"));
  EXPECT_TRUE(Active("Menu/PlayerBar"));
  EXPECT_TRUE(MenuControl::inputEnabled);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  for (PaneType type : {PaneType::Main, PaneType::CarDetails, PaneType::ChooseMap, PaneType::ChooseMode,
                        PaneType::ChooseChapter, PaneType::Results, PaneType::Rewards, PaneType::Shop,
                        PaneType::Options, PaneType::Achievements}) {
    EXPECT_TRUE(Menu().IsRegistered(type)) << PaneTypeName(type) << " has its pane in the scene";
  }
  // These two pane types exist in the enum but have no pane in this scene.
  EXPECT_FALSE(Menu().IsRegistered(PaneType::Garage));
  EXPECT_FALSE(Menu().IsRegistered(PaneType::HotSeat));
}

// Every case returns to the main pane before the next begins, so the order of the table does not
// matter. The options pane is the one that hides the player bar, and the shop is reached by two
// different buttons.
TEST_F(MenuFingerTest, AFingerOpensEveryPaneReachableFromTheMainPaneAndComesBack) {
  struct Case {
    const char* button;
    PaneType opens;
    const char* pane;
    bool bar;
  };
  const Case cases[] = {
      // The profile starts in the first chapter: play opens its game modes.
      {"Menu/Panes/Main/PlayBar/Play", PaneType::ChooseMode, "Menu/Panes/ChooseMode", true},
      {"Menu/Panes/Main/PlayBar/Achievements", PaneType::Achievements, "Menu/Panes/Achievements", true},
      {"Menu/Panes/Main/PlayBar/Shop", PaneType::Shop, "Menu/Panes/Shop", true},
      {"Menu/Panes/Main/PlayBar/Settings", PaneType::Options, "Menu/Panes/Options", false},
      {"Menu/PlayerBar/Shop", PaneType::Shop, "Menu/Panes/Shop", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, c.opens}));
    EXPECT_TRUE(Active(c.pane));
    EXPECT_FALSE(Active("Menu/Panes/Main"));
    EXPECT_EQ(Active("Menu/PlayerBar"), c.bar);
    // Each pane carries its own back button, so the path is built from the case, for example
    // Menu/Panes/Shop/TopBar/Back.
    Tap(std::string(c.pane) + "/TopBar/Back");
    EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main});
    EXPECT_TRUE(Active("Menu/Panes/Main"));
    EXPECT_FALSE(Active(c.pane));
    EXPECT_TRUE(Active("Menu/PlayerBar"));
  }
  // The top bar's options button leads on from any pane.
  Tap("Menu/Panes/Main/PlayBar/Achievements");
  Tap("Menu/Panes/Achievements/TopBar/Options");
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Achievements, PaneType::Options}));
  // The back key takes off just the top pane, so it leads to the achievements and not straight to
  // the main pane.
  PressBack();
  Settle();
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Achievements}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MenuFingerTest, TheExitWindowOpensAndClosesByButtonAndByTheBackKey) {
  Tap("Menu/Panes/Main/PlayBar/Exit");
  EXPECT_TRUE(ExitShown());
  // Its backdrop keeps the finger off the main pane behind it.
  Tap("Menu/Panes/Main/PlayBar/Shop");
  EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main});
  EXPECT_TRUE(ExitShown());
  Tap("Menu/Windows/ExitWindow/STAY");
  EXPECT_FALSE(ExitShown());
  // With no window open on the main pane, the back key opens the exit window; pressed again, it
  // closes it.
  PressBack();
  EXPECT_TRUE(ExitShown());
  PressBack();
  EXPECT_FALSE(ExitShown());
}

// The two counters tell the ways of closing apart: the OK button raises only confirmed, the back
// key raises only closed. The achievements pane is opened first so that a back press reaching the
// menu too early would show as a shorter stack.
TEST_F(MenuFingerTest, APopupClosesByItsButtonAndByTheBackKeyBeforeTheMenuHearsIt) {
  int confirmed = 0;
  int closed = 0;
  Tap("Menu/Panes/Main/PlayBar/Achievements");
  Popup* popup = PopupManager::CreatePopup(PopupType::Info, [&] { ++confirmed; }, [&] { ++closed; }, "NOTICE",
                                           "Something happened.");
  ASSERT_NE(popup, nullptr);
  Frames(1);
  // A touch on the pane behind the popup lands on its backdrop.
  Tap("Menu/Panes/Achievements/TopBar/Back");
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Achievements}));
  // A missing button becomes a null pointer here, so the assertion below reports it before
  // anything dereferences it.
  engine::GameObject* ok = popup->transform().Find("OK") ? &popup->transform().Find("OK")->gameObject() : nullptr;
  ASSERT_NE(ok, nullptr);
  TapAt(ScreenOfObject(*ok));
  Frames(1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(closed, 0);
  // A popup still registered after closing would swallow the next back press.
  EXPECT_FALSE(EscapeButtonHandler::Contains(popup));

  PopupManager::CreatePopup(PopupType::Info, [&] { ++confirmed; }, [&] { ++closed; }, "NOTICE", "Again.");
  Frames(1);
  PressBack();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Achievements}))
      << "the back key closed the popup, not the pane";
  PressBack();
  Settle();
  EXPECT_EQ(Menu().StackTypes(), Stack{PaneType::Main});
  EXPECT_EQ(confirmed, 1);
}

TEST_F(MenuFingerTest, MenuButtonsDoNothingWhileAPaneIsHiding) {
  Tap("Menu/Panes/Main/PlayBar/Achievements");
  Tap("Menu/Panes/Achievements/TopBar/Back");
  Menu().ShowPane(PaneType::Shop, true);  // the main pane slides away for half a second
  // The tap has to fall inside the slide, so Settle comes only after the log has been checked. Had
  // the button worked, the game mode pane would be on the stack.
  TapAt(ScreenOf(MenuCamera(), "Menu/Panes/Main/PlayBar/Play"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[MenuButton] Action cancelled, input disabled"));
  Settle();
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Shop}));
}

TEST_F(MenuFingerTest, ALevelUpOpensTheCelebrationOverAnyPaneAndBackClosesIt) {
  Tap("Menu/Panes/Main/PlayBar/Achievements");
  LevelUpWindow& window = *Menu().levelUpWindow;
  // Adding the whole amount needed for the next level is enough to cross the boundary, whatever
  // experience the profile starts with.
  PlayerData::AddExp(PlayerData::NextLevelXP());
  EXPECT_TRUE(window.IsActive());
  ASSERT_TRUE(window.anim);
  Seconds(0.5f);
  EXPECT_TRUE(window.anim->IsPlaying());
  EXPECT_GT(window.anim->CurrentFrame(), 10);
  // The window shows one more than the stored level, so a stored 1 reads as 2.
  EXPECT_EQ(window.levelDisplay->text, std::to_string(PlayerData::Level() + 1));
  PressBack();
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(window.anim->CurrentFrame(), 0) << "closing rewinds the animation";
  EXPECT_EQ(Menu().StackTypes(), (Stack{PaneType::Main, PaneType::Achievements})) << "the pane stays";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace menu_test
