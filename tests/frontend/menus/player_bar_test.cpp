/*
 * Checks how the player bar follows changes in the player's data. While the bar is shown, gold,
 * level and experience roll to their new values over about a second; while it is hidden, they are
 * set at once. The tests change PlayerData and read the texts and the fill from the bar's own
 * displays.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/extensions/helper.h"
#include "data/player_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/widgets/counter_display.h"
#include "frontend/widgets/progress_bar.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace menu_test {
namespace {

// The bar of the menu scene, shown under the main pane.
class PlayerBarTest : public MenuSceneTest {
 protected:
  PlayerInfoBar& Bar() const { return *PlayerInfoBar::instance; }
  std::string Gold() const { return Bar().goldDisplay->display->text; }
  std::string Level() const { return Bar().levelDisplay->display->text; }
  float Xp() const { return Bar().xpBarDisplay->val; }
};

TEST_F(PlayerBarTest, ChangesRollWhileShownAndApplyAtOnceWhileHidden) {
  ASSERT_TRUE(PlayerInfoBar::instance);
  EXPECT_TRUE(Bar().isShowing);
  PlayerData::AddGold(1000);
  // Read before a frame has passed, so the text must still differ from the new amount.
  EXPECT_NE(Gold(), Helper::numberFormatter.N0(PlayerData::Gold())) << "a shown bar rolls";
  // A little longer than the roll, so that the text has reached its end.
  Seconds(1.1f);
  EXPECT_EQ(Gold(), Helper::numberFormatter.N0(PlayerData::Gold()));

  Menu().ShowPane(PaneType::Options, true);  // a pane without the bar
  Settle();
  EXPECT_FALSE(Bar().isShowing);
  PlayerData::AddGold(234);
  EXPECT_EQ(Gold(), Helper::numberFormatter.N0(PlayerData::Gold())) << "a hidden bar is set at once";
}

TEST_F(PlayerBarTest, TwoLevelsAtOnceFillTheBarTwiceAndRollTheLevel) {
  const int before = PlayerData::Level();
  PlayerData::AddExp(PlayerData::NextLevelXP());
  // The amount is read again after the first gain, so it is what the new level asks for, and the
  // two calls together give two levels.
  PlayerData::AddExp(PlayerData::NextLevelXP());
  Frames(1);
  EXPECT_EQ(PlayerData::Level(), before + 2);
  Seconds(1.2f);
  EXPECT_NEAR(Xp(), PlayerData::LevelProgress(), 1e-4f);
  // The shown level is one above the stored one: a stored 2 reads "3".
  EXPECT_EQ(Level(), std::to_string(PlayerData::Level() + 1));
}

TEST_F(PlayerBarTest, HidingInTheMiddleOfARollShowsTheFinalValues) {
  PlayerData::AddGold(5000);
  // Five frames are well within the roll, so the final text can only come from Hide().
  Frames(5);
  Bar().Hide();
  EXPECT_EQ(Gold(), Helper::numberFormatter.N0(PlayerData::Gold()));
  EXPECT_FALSE(Bar().gameObject().ActiveSelf());
}

TEST_F(PlayerBarTest, TheShopButtonWaitsForTheResultsAndTheConfirmationWindow) {
  engine::GameObject& shop = *Bar().shopButton;
  EXPECT_TRUE(shop.ActiveSelf());
  // The button needs both conditions: the shop allowed and no reward window. Lifting one block at
  // a time shows that neither call overrides the other.
  Bar().SetShopAllowed(false);
  Bar().SetRewardWindowShown(true);
  EXPECT_FALSE(shop.ActiveSelf());
  Bar().SetShopAllowed(true);
  EXPECT_FALSE(shop.ActiveSelf()) << "the confirmation window is still shown";
  Bar().SetRewardWindowShown(false);
  EXPECT_TRUE(shop.ActiveSelf());
}

TEST_F(PlayerBarTest, ShortagesAreLogged) {
  // One more gold than the player has, the smallest shortage there is.
  EXPECT_FALSE(PlayerData::TrySpendingResources(PlayerData::Gold() + 1, 0));
  EXPECT_TRUE(log.Contains("[PlayerInfoBar] Not enough golds"));
}

}  // namespace
}  // namespace menu_test
