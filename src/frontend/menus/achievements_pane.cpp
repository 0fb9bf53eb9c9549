/*
 * Shows achievements as rows in a scroll list, claims their rewards together and drives a glowing
 * button while something is unclaimed. The achievement manager inside DataManager holds the state;
 * rows, pane and button read it again on refresh. Init has to run before the pane can show or
 * claim anything, because it fetches the manager and builds the rows. A claim marks first, pays
 * second and then refreshes the pane, while the button follows through the manager's events.
 */
#include "frontend/menus/achievements_pane.h"

#include "core/extensions/creation_helper.h"
#include "data/data_manager.h"
#include "data/player_data.h"
#include "data/sprite_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

AchievementDisplay* AchievementDisplay::Create(const Achievement* achievement) {
  auto* display = CreationHelper::Spawn<AchievementDisplay>(templatePath, engine::Vector3(0.0f));
  // Init runs just for a row that was really spawned; otherwise the caller receives null.
  if (display) display->Init(achievement);
  return display;
}

void AchievementDisplay::Init(const Achievement* shown) {
  achievement = shown;
  Refresh();
}

// Copies the current state into whichever displays are set, so calling it again is how a row
// follows a change.
void AchievementDisplay::Refresh() {
  if (!achievement) return;
  if (nameDisplay) nameDisplay->text = achievement->title;
  if (descriptionDisplay) descriptionDisplay->text = achievement->description;
  const Reward& reward = achievement->GetReward();
  if (rewardGoldDisplay) rewardGoldDisplay->text = std::to_string(reward.Gold());
  if (rewardExpDisplay) rewardExpDisplay->text = std::to_string(reward.Exp());
  if (rewardVipDisplay) rewardVipDisplay->text = std::to_string(reward.Vip());
  const SpriteManager* sprites = SpriteManager::Instance();
  if (!sprites || !statusIcon) return;
  // Red means not completed, orange completed but unclaimed, green claimed. With completed true
  // and rewardClaimed false the icon is orange; while completed is false, rewardClaimed is not
  // consulted.
  if (!achievement->completed) {
    statusIcon->sprite = sprites->menuLightRed;
  } else {
    statusIcon->sprite = achievement->rewardClaimed ? sprites->menuLightGreen : sprites->menuLightOrange;
  }
}

void AchievementsPane::Init() {
  Pane::Init();
  achievManager = &DataManager::Instance().achievementManager;
  // The list is initialised before elements go in and RefreshEnd follows the last one. Without a
  // list the rows are still created and kept.
  if (scrollList) scrollList->Init();
  for (const auto& achievement : achievManager->achievements) {
    AchievementDisplay* display = AchievementDisplay::Create(achievement.get());
    if (!display) continue;
    achievDisplays.emplace_back(display);
    if (scrollList) scrollList->AddElement(display->transform(), AchievementDisplay::GetHeight());
  }
  if (scrollList) scrollList->RefreshEnd();
}

void AchievementsPane::WillShow() {
  Pane::WillShow();
  Refresh();
}

void AchievementsPane::Refresh() {
  Pane::Refresh();
  for (const auto& display : achievDisplays) {
    if (display) display->Refresh();
  }
  // Before Init there is no manager, so the total is an empty Reward and the claim group is
  // hidden.
  rewardToClaim = achievManager ? achievManager->GetTotalUnclaimedReward() : Reward();
  if (claimGroup) claimGroup->SetActive(!rewardToClaim.IsEmpty());
}

void AchievementsPane::ConfirmClaimAllRewards() {
  if (!achievManager) return;
  // Marked before paying, so one that the payment itself completes stays claimable.
  const Reward paid = achievManager->MarkRewardsClaimed();
  // With nothing waiting, no payment or redraw happens. The amount comes from the marking call
  // rather than the stored rewardToClaim, which may be out of date.
  if (paid.IsEmpty()) return;
  PlayerData::AddReward(paid);
  Refresh();
}

void AchievementsButton::OnCreate() {
  MenuButton::OnCreate();
  Refresh();
  // Both events are static and can outlive the button, so these two subscriptions must be matched
  // by the removals in OnDestroy.
  AchievementManager::AchievementCompleted.Add(this, &AchievementsButton::AchievementCompleted);
  AchievementManager::AchievementsClaimed.Add(this, &AchievementsButton::Refresh);
}

void AchievementsButton::OnDestroy() {
  AchievementManager::AchievementCompleted.Remove(this, &AchievementsButton::AchievementCompleted);
  AchievementManager::AchievementsClaimed.Remove(this, &AchievementsButton::Refresh);
  MenuButton::OnDestroy();
}

void AchievementsButton::Refresh() {
  // Set before the glow check, so IsGlowing() is right even for a button without a glow renderer.
  glowing = DataManager::Instance().achievementManager.HasAnyUnclaimed();
  if (!glow) return;
  if (auto material = glow->Material()) material->SetFloat("_Speed", glowing ? 2.0f : -1.0f);
  // The menu's sprite shader does not pulse, so the glow shows only while it runs.
  glow->gameObject().SetActive(glowing);
}

void AchievementDisplay::DeclareType() {
  engine::Reflect<AchievementDisplay>("AchievementDisplay")
      .Base<engine::Behaviour>()
      .Field("nameDisplay", &AchievementDisplay::nameDisplay)
      .Field("descriptionDisplay", &AchievementDisplay::descriptionDisplay)
      .Field("statusIcon", &AchievementDisplay::statusIcon)
      .Field("rewardGoldDisplay", &AchievementDisplay::rewardGoldDisplay)
      .Field("rewardVipDisplay", &AchievementDisplay::rewardVipDisplay)
      .Field("rewardExpDisplay", &AchievementDisplay::rewardExpDisplay);
}

// ClaimAllRewards is registered by name so that a control set up in data can trigger the claim.
void AchievementsPane::DeclareType() {
  engine::Reflect<AchievementsPane>("AchievementsPane")
      .Base<Pane>()
      .Field("scrollList", &AchievementsPane::scrollList)
      .Field("claimGroup", &AchievementsPane::claimGroup)
      .Method("ClaimAllRewards", &AchievementsPane::ClaimAllRewards);
}

void AchievementsButton::DeclareType() {
  engine::Reflect<AchievementsButton>("AchievementsButton")
      .Base<MenuButton>()
      .Field("glow", &AchievementsButton::glow)
      .Field("from", &AchievementsButton::from)
      .Field("to", &AchievementsButton::to)
      .Field("speed", &AchievementsButton::speed);
}
