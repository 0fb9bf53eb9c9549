/*
 * Registers the campaign screens with the reflection system, so that their fields and actions can
 * be reached by string name. For a type, the chain gives its name, its base and then the members
 * to expose. The strings form a contract with the data that uses them, whereas the member pointers
 * are checked by the compiler. Members left out of a chain remain usable from C++ but cannot be
 * found by name through it.
 */
#include "frontend/menus/campaign_register_types.h"

#include "frontend/menus/achievements_pane.h"
#include "frontend/menus/chapter_pane.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/map_rewards_pane.h"
#include "frontend/menus/results_pane.h"
#include "frontend/popups/lock_overlay.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/ref.h"

// A name can be resolved only after its chain has run, so call this before objects of these types
// are made from templates.
void RegisterCampaignPaneTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  // Base links to the parent's registration, so what ScrollListItem exposes is not repeated here.
  // ClickedAction is registered as a Method because it is to be called by name, unlike the fields,
  // which are to be filled.
  Reflect<ChapterDisplay>("ChapterDisplay")
      .Base<ScrollListItem>()
      .Field("picRenderer", &ChapterDisplay::picRenderer)
      .Field("chapterNameDisplay", &ChapterDisplay::chapterNameDisplay)
      .Field("completionDisplay", &ChapterDisplay::completionDisplay)
      .Method("ClickedAction", &ChapterDisplay::ClickedAction);
  // The list and the chapter displays are separate entries, and BackAction is the one action this
  // chain adds to those of Pane.
  Reflect<ChapterPane>("ChapterPane")
      .Base<Pane>()
      .Field("scrollList", &ChapterPane::scrollList)
      .Field("chapterDisplays", &ChapterPane::chapterDisplays)
      .Method("BackAction", &ChapterPane::BackAction);

  // The percent parts and the price parts are exposed one by one, so a template may leave some
  // unset; code that uses them has to allow for an empty reference.
  Reflect<GameModeDisplay>("GameModeDisplay")
      .Base<ScrollListItem>()
      .Field("picRenderer", &GameModeDisplay::picRenderer)
      .Field("modeNameDisplay", &GameModeDisplay::modeNameDisplay)
      .Field("iconDisplay", &GameModeDisplay::iconDisplay)
      .Field("statusGroup", &GameModeDisplay::statusGroup)
      .Field("percentDisplay", &GameModeDisplay::percentDisplay)
      .Field("percentBar", &GameModeDisplay::percentBar)
      .Field("percentBarUnderlay", &GameModeDisplay::percentBarUnderlay)
      .Field("priceGroup", &GameModeDisplay::priceGroup)
      .Field("priceDisplay", &GameModeDisplay::priceDisplay)
      .Field("priceIconDisplay", &GameModeDisplay::priceIconDisplay)
      .Method("ClickedAction", &GameModeDisplay::ClickedAction)
      .Method("ShineButtons", &GameModeDisplay::ShineButtons);
  // Both the list and its anchor are exposed, as in MapPane below; ShowChapters is the way back by
  // name.
  Reflect<GameModePane>("GameModePane")
      .Base<Pane>()
      .Field("scrollListAnchor", &GameModePane::scrollListAnchor)
      .Field("scrollList", &GameModePane::scrollList)
      .Method("ShowChapters", &GameModePane::ShowChapters);

  // The cast on Refresh selects the overload that takes no arguments. Without it the compiler
  // could not tell which Refresh is meant when several exist, and a call by name has no argument
  // to supply. AnimatedRemoveLocksFinished is exposed so that it can be called by name when an
  // animation ends.
  Reflect<MapDisplay>("MapDisplay")
      .Base<ScrollListItem>()
      .Field("nameDisplay", &MapDisplay::nameDisplay)
      .Field("trophyIconDisplay", &MapDisplay::trophyIconDisplay)
      .Field("statusIconDisplay", &MapDisplay::statusIconDisplay)
      .Field("picRenderer", &MapDisplay::picRenderer)
      .Field("priceObjects", &MapDisplay::priceObjects)
      .Field("priceTypeDisplay", &MapDisplay::priceTypeDisplay)
      .Field("priceDisplay", &MapDisplay::priceDisplay)
      .Field("priceIconRenderer", &MapDisplay::priceIconRenderer)
      .Field("priceButtonUnderlay", &MapDisplay::priceButtonUnderlay)
      .Field("readyToRace", &MapDisplay::readyToRace)
      .Field("flashOverlay", &MapDisplay::flashOverlay)
      .Method("ClickedAction", &MapDisplay::ClickedAction)
      .Method("Refresh", static_cast<void (MapDisplay::*)()>(&MapDisplay::Refresh))
      .Method("ShineButtons", &MapDisplay::ShineButtons)
      .Method("AnimatedRemoveLocksFinished", &MapDisplay::AnimatedRemoveLocksFinished);
  Reflect<MapPane>("MapPane")
      .Base<Pane>()
      .Field("scrollListAnchor", &MapPane::scrollListAnchor)
      .Field("scrollList", &MapPane::scrollList)
      .Method("RewardsAction", &MapPane::RewardsAction);

  // Derives from plain Behaviour and exposes no method, so this chain offers fields to fill and
  // nothing to trigger.
  Reflect<MapRewardDisplay>("MapRewardDisplay")
      .Base<Behaviour>()
      .Field("statusIcon", &MapRewardDisplay::statusIcon)
      .Field("icon", &MapRewardDisplay::icon)
      .Field("goldRewardDisplay", &MapRewardDisplay::goldRewardDisplay)
      .Field("vipRewardDisplay", &MapRewardDisplay::vipRewardDisplay)
      .Field("expRewardDisplay", &MapRewardDisplay::expRewardDisplay);
  // displayPlacement and displayHeight are exposed beside the text displays, which lets the layout
  // of a group be set from data instead of code.
  Reflect<MapRewardGroupDisplay>("MapRewardGroupDisplay")
      .Base<Behaviour>()
      .Field("mapNameDisplay", &MapRewardGroupDisplay::mapNameDisplay)
      .Field("bonusGoldDisplay", &MapRewardGroupDisplay::bonusGoldDisplay)
      .Field("bonusExpDisplay", &MapRewardGroupDisplay::bonusExpDisplay)
      .Field("separator", &MapRewardGroupDisplay::separator)
      .Field("displayPlacement", &MapRewardGroupDisplay::displayPlacement)
      .Field("displayHeight", &MapRewardGroupDisplay::displayHeight);
  Reflect<MapRewardsPane>("MapRewardsPane")
      .Base<Pane>()
      .Field("scrollList", &MapRewardsPane::scrollList)
      .Method("CloseAction", &MapRewardsPane::CloseAction);

  // This type and the two after it are parts of the results screen. They have no actions of their
  // own; the actions sit on ResultsPane.
  Reflect<ResultsPaneItem>("ResultsPaneItem")
      .Base<Behaviour>()
      .Field("positionDisplay", &ResultsPaneItem::positionDisplay)
      .Field("nameDisplay", &ResultsPaneItem::nameDisplay)
      .Field("timeDisplay", &ResultsPaneItem::timeDisplay)
      .Field("carDisplay", &ResultsPaneItem::carDisplay)
      .Field("upgradesDisplay", &ResultsPaneItem::upgradesDisplay);
  Reflect<ResultsPaneReward>("ResultsPaneReward")
      .Base<Behaviour>()
      .Field("xpDisplay", &ResultsPaneReward::xpDisplay)
      .Field("goldDisplay", &ResultsPaneReward::goldDisplay)
      .Field("vipDisplay", &ResultsPaneReward::vipDisplay);
  Reflect<ResultsGoalTiers>("ResultsGoalTiers")
      .Base<Behaviour>()
      .Field("goldLabel", &ResultsGoalTiers::goldLabel)
      .Field("silverLabel", &ResultsGoalTiers::silverLabel)
      .Field("bronzeLabel", &ResultsGoalTiers::bronzeLabel);
  // ContinueAction and Back are registered separately, so two controls can lead to different
  // handlers.
  Reflect<ResultsPane>("ResultsPane")
      .Base<Pane>()
      .Field("resultItems", &ResultsPane::resultItems)
      .Field("rewardDisplay", &ResultsPane::rewardDisplay)
      .Field("congratsObject", &ResultsPane::congratsObject)
      .Field("variableLabel", &ResultsPane::variableLabel)
      .Field("goalTiers", &ResultsPane::goalTiers)
      .Method("ContinueAction", &ResultsPane::ContinueAction)
      .Method("Back", &ResultsPane::Back);

  // Holds the same six fields as AchievementDisplay::DeclareType. A field added to one list has to
  // be added to the other for both registrations to agree.
  Reflect<AchievementDisplay>("AchievementDisplay")
      .Base<Behaviour>()
      .Field("nameDisplay", &AchievementDisplay::nameDisplay)
      .Field("descriptionDisplay", &AchievementDisplay::descriptionDisplay)
      .Field("statusIcon", &AchievementDisplay::statusIcon)
      .Field("rewardGoldDisplay", &AchievementDisplay::rewardGoldDisplay)
      .Field("rewardVipDisplay", &AchievementDisplay::rewardVipDisplay)
      .Field("rewardExpDisplay", &AchievementDisplay::rewardExpDisplay);
  // The exposed name is the thin wrapper, which calls ConfirmClaimAllRewards; the claiming code
  // can change without touching this string.
  Reflect<AchievementsPane>("AchievementsPane")
      .Base<Pane>()
      .Field("scrollList", &AchievementsPane::scrollList)
      .Field("claimGroup", &AchievementsPane::claimGroup)
      .Method("ClaimAllRewards", &AchievementsPane::ClaimAllRewards);
  // Adds four fields and no method, so an action called by name on this button has to come from
  // the MenuButton registration.
  Reflect<AchievementsButton>("AchievementsButton")
      .Base<MenuButton>()
      .Field("glow", &AchievementsButton::glow)
      .Field("from", &AchievementsButton::from)
      .Field("to", &AchievementsButton::to)
      .Field("speed", &AchievementsButton::speed);
}
