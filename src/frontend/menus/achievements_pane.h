/*
 * Declares the achievement row, the pane that holds the rows and the menu button that signals
 * unclaimed rewards. The pane owns no achievements: it and its rows point into the manager's data,
 * which must outlive them. State flows one way, from manager to display, whenever a Refresh runs.
 */
#pragma once
#include <vector>

#include "data/achievement_manager.h"
#include "data/reward.h"
#include "frontend/menus/pane.h"
#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/scroll_list.h"
#include "platform/math/vector_math.h"
#include "platform/scene/ref.h"

namespace engine {
class Material;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// One achievement's row: title, description, reward and a light for its state.
class AchievementDisplay : public engine::Behaviour {
 public:
  static void DeclareType();
  static constexpr const char* templatePath = "Prefabs/AchievementDisplay";
  engine::Ref<engine::TextMesh> nameDisplay;
  engine::Ref<engine::TextMesh> descriptionDisplay;
  engine::Ref<engine::SpriteRenderer> statusIcon;
  engine::Ref<engine::TextMesh> rewardGoldDisplay;
  engine::Ref<engine::TextMesh> rewardVipDisplay;
  engine::Ref<engine::TextMesh> rewardExpDisplay;

  // May return null, which the pane skips, so one failed row does not stop the others.
  static AchievementDisplay* Create(const Achievement* achievement);
  void Init(const Achievement* shown);
  void Refresh();
  // The space the pane reserves in the scroll list for a row, whatever the length of its
  // description.
  static float GetHeight() { return 0.4f; }

 private:
  // Not owned, and null until Init; Refresh does nothing while it is null.
  const Achievement* achievement = nullptr;
};

// Every achievement of the book, with one control that claims all completed rewards.
class AchievementsPane : public Pane {
 public:
  static void DeclareType();
  engine::Ref<VerticalScrollList> scrollList;
  engine::Ref<engine::GameObject> claimGroup;

  void Init() override;
  void WillShow() override;
  void Refresh() override;
  void ClaimAllRewards() { ConfirmClaimAllRewards(); }
  void ConfirmClaimAllRewards();
  // The total as of the last Refresh, not a live figure.
  const Reward& RewardToClaim() const { return rewardToClaim; }

 private:
  // Borrowed from DataManager in Init and null before that.
  AchievementManager* achievManager = nullptr;
  std::vector<engine::Ref<AchievementDisplay>> achievDisplays;
  Reward rewardToClaim;
};

// The main menu's achievements button: it glows while a reward waits to be claimed.
class AchievementsButton : public MenuButton {
 public:
  static void DeclareType();
  engine::Ref<engine::SpriteRenderer> glow;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();
  float speed = 1.0f;

  void OnCreate() override;
  void OnDestroy() override;
  void Refresh();
  // The id is ignored because Refresh asks the manager about the whole set.
  void AchievementCompleted(AchievementID) { Refresh(); }
  bool IsGlowing() const { return glowing; }

 private:
  bool glowing = false;
};
