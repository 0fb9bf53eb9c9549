/*
 * Registers the menu scene's types in a single call: shared widgets and popups, then the Pane
 * base, then the panes with their displays, and finally the controller, player bar, top bar and
 * debug menu. A new reflected menu type needs its header and a DeclareType line here, or its
 * fields and named methods stay unknown to the registry.
 */
#include "frontend/menus/register_types.h"

#include "frontend/menus/achievements_pane.h"
#include "frontend/menus/ad_colony_reward_amount_display.h"
#include "frontend/menus/car_details_pane.h"
#include "frontend/menus/car_details_parts.h"
#include "frontend/menus/car_details_upgrade_window.h"
#include "frontend/menus/chapter_pane.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/garage_pane.h"
#include "frontend/menus/main_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/map_rewards_pane.h"
#include "frontend/menus/menu_car_showcase.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/menu_default_top_bar.h"
#include "frontend/menus/menu_mock.h"
#include "frontend/menus/music_controller.h"
#include "frontend/menus/options_bar_slider.h"
#include "frontend/menus/options_pane.h"
#include "frontend/menus/pane.h"
#include "frontend/menus/player_info_bar.h"
#include "frontend/menus/results_pane.h"
#include "frontend/menus/shine_ad_colony.h"
#include "frontend/menus/shop_display.h"
#include "frontend/menus/shop_pane.h"
#include "frontend/menus/shop_purchased_window.h"
#include "frontend/popups/register_types.h"
#include "frontend/widgets/register_types.h"

void RegisterFrontendMenuTypes() {
  // Widgets and popups go ahead of the menu types that use them.
  RegisterFrontendWidgetTypes();
  RegisterFrontendPopupTypes();
  // Declared before the panes that name it as their base, such as ResultsPane and ShopPane. They
  // inherit its "type" and "hasBottomBar" fields from this entry.
  Pane::DeclareType();
  ChapterDisplay::DeclareType();
  ChapterPane::DeclareType();
  GameModeDisplay::DeclareType();
  GameModePane::DeclareType();
  MapDisplay::DeclareType();
  MapPane::DeclareType();
  MapRewardDisplay::DeclareType();
  MapRewardGroupDisplay::DeclareType();
  MapRewardsPane::DeclareType();
  // The row, reward and tier types come before ResultsPane, whose fields refer to them.
  ResultsPaneItem::DeclareType();
  ResultsPaneReward::DeclareType();
  ResultsGoalTiers::DeclareType();
  ResultsPane::DeclareType();
  AchievementDisplay::DeclareType();
  AchievementsPane::DeclareType();
  AchievementsButton::DeclareType();
  ShopPane::DeclareType();
  ShopDisplay::DeclareType();
  ShopPurchasedWindow::DeclareType();
  // StartShining starts its routine by name, so the sweep depends on this declaration.
  ShineAdColony::DeclareType();
  AdColonyRewardAmountDisplay::DeclareType();
  CarDetailsButtons::DeclareType();
  CarDetailsLock::DeclareType();
  CarDetailsPrice::DeclareType();
  CarDetailsNewCarLabel::DeclareType();
  CarPriceDisplay::DeclareType();
  CarDetailsPane::DeclareType();
  CarDetailsUpgradeGroup::DeclareType();
  CarDetailsUpgradeWindow::DeclareType();
  MenuCar::DeclareType();
  MenuCarShowcase::DeclareType();
  MenuCarShowcaseRotatorButton::DeclareType();
  MenuCarShowcaseCameraCallback::DeclareType();
  GarageCarDisplay::DeclareType();
  GaragePane::DeclareType();
  MainPane::DeclareType();
  OptionsPane::DeclareType();
  OptionsBarSlider::DeclareType();
  MusicController::DeclareType();
  // The controller follows the panes it switches between.
  MenuControl::DeclareType();
  PlayerInfoBar::DeclareType();
  MenuDefaultTopBar::DeclareType();
  MenuMock::DeclareType();
}
