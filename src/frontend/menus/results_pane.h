/*
 * Declares the results screen and its three parts: a racer's row, the reward box and the tier
 * labels. ResultsPane holds references to the parts, fills them from the race and keeps the reward
 * until the player leaves.
 */
#pragma once
#include <string>
#include <vector>

#include "data/reward.h"
#include "frontend/menus/pane.h"
#include "platform/scene/ref.h"

class IngameAds;
class RaceData;
namespace engine {
class TextMesh;
}  // namespace engine

// One racer's row: place, name, third column (time, count or a word), car and its power.
class ResultsPaneItem : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> positionDisplay;
  engine::Ref<engine::TextMesh> nameDisplay;
  engine::Ref<engine::TextMesh> timeDisplay;
  engine::Ref<engine::TextMesh> carDisplay;
  engine::Ref<engine::TextMesh> upgradesDisplay;

  // The label and time overloads differ in the third argument alone. A string literal converts to
  // float in no way, but a number picks the time version.
  void Show(int position, const std::string& name, const std::string& customLabel, const std::string& carName,
            int upgradeCount, bool hasCancelled);
  void Show(int position, const std::string& name, float time, const std::string& carName, int upgradeCount,
            bool hasCancelled);
  void ShowWithGoal(int position, const std::string& name, int goalCount, const std::string& carName,
                    int upgradeCount, bool hasCancelled);
  void Hide();

 private:
  // Shared by the public show methods, which only prepare the third column.
  void Fill(int position, const std::string& name, const std::string& third, const std::string& carName,
            int upgradeCount);
};

// The reward box: amounts are kept as numbers and written to whichever labels are assigned.
class ResultsPaneReward : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> xpDisplay;
  engine::Ref<engine::TextMesh> goldDisplay;
  engine::Ref<engine::TextMesh> vipDisplay;
  int gold = 0;
  int vip = 0;
  int xp = 0;

  void Set(const Reward& reward);
  void Refresh();
  void Hide();
};

// The gold, silver and bronze thresholds of a checkpoint run.
class ResultsGoalTiers : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::TextMesh> goldLabel;
  engine::Ref<engine::TextMesh> silverLabel;
  engine::Ref<engine::TextMesh> bronzeLabel;

  void Show(const std::string& goldValue, const std::string& silverValue, const std::string& bronzeValue);
};

// After a race: every racer's result and the reward, claimed once when the player leaves.
class ResultsPane : public Pane {
 public:
  static void DeclareType();
  std::vector<engine::Ref<ResultsPaneItem>> resultItems;
  engine::Ref<ResultsPaneReward> rewardDisplay;
  // Filled in WillShow and paid out in Claim.
  Reward reward;
  engine::Ref<engine::GameObject> congratsObject;
  engine::Ref<engine::TextMesh> variableLabel;
  engine::Ref<ResultsGoalTiers> goalTiers;
  // Set by Back just before paying; it also decides whether the pane may hide.
  bool rewardsClaimed = false;

  void OnDestroy() override;
  void WillShow() override;
  void WillHide() override;
  // The pane refuses to hide until the reward is claimed, so it cannot be closed without a payout.
  bool CanHide() override { return rewardsClaimed; }
  // Claims and leaves at once, without offering an interstitial.
  void PrepareToHide() override { Back(); }
  void Back() override;

  void SetLabelsForCheckpoints();
  void SetCongrats(const RaceData& race);
  void ContinueAction();
  void InterstitialClosed();
  void Claim();

 private:
  void ShowRows(const RaceData& race);
  void StopWaitingForInterstitial();
  // The policy whose dismissal is awaited, not owned; null when there is no subscription.
  IngameAds* waitingOn = nullptr;
};
