/*
 * Shows a finished race and pays its reward once. WillShow fills the rows, the reward and the
 * congratulation from RaceData. ContinueAction leaves at once or waits for an interstitial to be
 * dismissed; both paths end in Back, which claims the reward and tells the controller that the
 * results were left. The pointer waitingOn marks a live subscription to the ad policy, and
 * rewardsClaimed blocks a second payout.
 */
#include "frontend/menus/results_pane.h"

#include "core/clock/timer.h"
#include "data/data_manager.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menus/ingame_ads.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/player_info_bar.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

// The Show variants differ only in the third column, and end here. The row is activated last, with
// its texts already set.
void ResultsPaneItem::Fill(int position, const std::string& name, const std::string& third, const std::string& carName,
                           int upgradeCount) {
  // Places count from 0, so position 0 reads "1".
  if (positionDisplay) positionDisplay->text = std::to_string(position + 1);
  if (nameDisplay) nameDisplay->text = name;
  if (timeDisplay) timeDisplay->text = third;
  if (carDisplay) carDisplay->text = carName;
  if (upgradesDisplay) upgradesDisplay->text = std::to_string(upgradeCount);
  gameObject().SetActive(true);
}

void ResultsPaneItem::Show(int position, const std::string& name, const std::string& customLabel,
                           const std::string& carName, int upgradeCount, bool hasCancelled) {
  // Cancelling outranks the label: an eliminated racer who also cancelled reads "Cancelled!".
  Fill(position, name, hasCancelled ? "Cancelled!" : customLabel, carName, upgradeCount);
}

void ResultsPaneItem::Show(int position, const std::string& name, float time, const std::string& carName,
                           int upgradeCount, bool hasCancelled) {
  Fill(position, name, hasCancelled ? "Cancelled!" : Timer::FormatTime(time), carName, upgradeCount);
}

void ResultsPaneItem::ShowWithGoal(int position, const std::string& name, int goalCount, const std::string& carName,
                                   int upgradeCount, bool) {
  // The last parameter is ignored, so a checkpoint row shows its count whatever the flag says.
  Fill(position, name, std::to_string(goalCount), carName, upgradeCount);
}

void ResultsPaneItem::Hide() { gameObject().SetActive(false); }

// Copies the amounts out of the reward, so Refresh can rewrite the labels later without it.
void ResultsPaneReward::Set(const Reward& value) {
  gold = value.Gold();
  vip = value.Vip();
  xp = value.Exp();
  Refresh();
  gameObject().SetActive(true);
}

void ResultsPaneReward::Refresh() {
  if (goldDisplay) goldDisplay->text = std::to_string(gold);
  if (vipDisplay) vipDisplay->text = std::to_string(vip);
  if (xpDisplay) xpDisplay->text = std::to_string(xp);
}

void ResultsPaneReward::Hide() { gameObject().SetActive(false); }

void ResultsGoalTiers::Show(const std::string& goldValue, const std::string& silverValue,
                            const std::string& bronzeValue) {
  if (goldLabel) goldLabel->text = goldValue;
  if (silverLabel) silverLabel->text = silverValue;
  if (bronzeLabel) bronzeLabel->text = bronzeValue;
  gameObject().SetActive(true);
}

void ResultsPane::OnDestroy() { StopWaitingForInterstitial(); }

void ResultsPane::WillShow() {
  Pane::WillShow();
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetShopAllowed(false);
  // Guards the dereference below. With no finished race the pane still opens, but its rows and
  // reward are left as they were.
  if (!RaceData::IsCurrentFinished()) return;
  const RaceData& race = *RaceData::current;
  ShowRows(race);
  // Kept in the pane because Claim pays this stored value, the same one the player was shown.
  reward = race.GetTotalReward();
  if (rewardDisplay) rewardDisplay->Set(reward);
  SetCongrats(race);
}

void ResultsPane::ShowRows(const RaceData& race) {
  const bool checkpoints = race.raceType == RaceType::Checkpoints;
  const int rows = static_cast<int>(resultItems.size());
  // Walks the rows of the layout, not the racers. With 6 rows and 4 racers, rows 4 and 5 are
  // hidden; with more racers than rows, the last places are not listed.
  for (int p = 0; p < rows; ++p) {
    ResultsPaneItem* row = resultItems[p].Get();
    if (!row) continue;
    // Null when there are fewer results than rows, which keeps the index inside the vector.
    const RaceResult* result = p < static_cast<int>(race.racerResults.size()) ? &race.racerResults[p] : nullptr;
    // A place nobody took, or one naming a racer the race does not have, shows no row.
    if (p >= race.RacerCount() || !result || result->racerID < 0 || result->racerID >= race.RacerCount()) {
      row->Hide();
      continue;
    }
    // Results are in finishing order, while racers are indexed by ID: if place 0 holds racerID 2,
    // the first row shows racers[2].
    const RacePlayerData& racer = race.racers[result->racerID];
    const std::string& car = racer.carParams.displayName;
    const int power = racer.carParams.power;
    if (checkpoints) {
      // The first matching case wins. In an elimination race places after the first read
      // "Eliminated" even if the car was destroyed; first place falls through to "Destroyed" or
      // its time.
      row->ShowWithGoal(p, racer.name, result->otherGoalCount, car, power, false);
    } else if (race.raceType == RaceType::Elimination && p > 0) {
      row->Show(p, racer.name, std::string("Eliminated"), car, power, result->cancelled);
    } else if (result->destroyed) {
      row->Show(p, racer.name, std::string("Destroyed"), car, power, result->cancelled);
    } else {
      row->Show(p, racer.name, result->time, car, power, result->cancelled);
    }
  }
  if (!checkpoints) return;
  SetLabelsForCheckpoints();
  if (!goalTiers || !race.map) return;
  // A goal with fewer than three steps shows the tiers it has.
  const auto& steps = race.map->goal.steps;
  // Reads a step only if it exists: with steps 10 and 6 the labels become "10", "6" and an empty
  // text.
  auto tier = [&](size_t i) { return i < steps.size() ? std::to_string(steps[i].value) : std::string(); };
  goalTiers->Show(tier(0), tier(1), tier(2));
}

void ResultsPane::WillHide() {
  // Undoes the block set in WillShow, so the shop button can return on the next screen.
  if (PlayerInfoBar::instance) PlayerInfoBar::instance->SetShopAllowed(true);
  Pane::WillHide();
}

void ResultsPane::SetLabelsForCheckpoints() {
  if (variableLabel) variableLabel->text = "Checkpoints";
}

void ResultsPane::SetCongrats(const RaceData& race) {
  if (!congratsObject) return;
  // Racer ID 0 in first place counts as a win. The empty check comes first because element 0 is
  // read right after it.
  const bool won = !race.racerResults.empty() && race.racerResults[0].racerID == 0;
  congratsObject->SetActive(race.raceType != RaceType::Checkpoints && won);
}

void ResultsPane::ContinueAction() {
  // A second press does nothing while an ad is awaited or once the reward is claimed.
  if (rewardsClaimed || waitingOn) return;
  IngameAds& ads = IngameAds::Current();
  engine::Log::Info(std::string("RESULT SCREEN BACK: ") + (ads.CanShowIngame() ? "True" : "False"));
  ads.GameFinished();
  // Asked again after GameFinished, since that call may change the answer logged above.
  if (!ads.CanShowIngame()) {
    Back();
    return;
  }
  // Subscribed before the ad is requested, so a dismissal raised during TryShowIngame is not
  // missed.
  waitingOn = &ads;
  ads.interstitialDismissed.Add(this, &ResultsPane::InterstitialClosed);
  if (!ads.TryShowIngame()) {
    // Nothing opened: a continue button that waits for a dismissal would never leave.
    Back();
    return;
  }
  engine::Log::Info("[ResultsPane] Show interstitial; Wait for back");
}

void ResultsPane::InterstitialClosed() {
  StopWaitingForInterstitial();
  engine::Log::Info("[ResultsPane] Interstitial Closed");
  Back();
}

// Does nothing when no wait is on, so Back, the dismissal handler and OnDestroy can call it in any
// order.
void ResultsPane::StopWaitingForInterstitial() {
  if (!waitingOn) return;
  // Removes the handler from the policy it was added to; asking for the current one again could
  // give a different object.
  waitingOn->interstitialDismissed.Remove(this, &ResultsPane::InterstitialClosed);
  waitingOn = nullptr;
}

void ResultsPane::Back() {
  // Ends the wait before the claimed check, so a late dismissal cannot call back into this pane.
  StopWaitingForInterstitial();
  if (rewardsClaimed) return;
  engine::Log::Info("[ResultsPane] Back");
  // Set before the controller is called: CanHide is then true, and a nested Back, for instance
  // through PrepareToHide, returns without paying twice.
  rewardsClaimed = true;
  Claim();
  if (MenuControl::instance) MenuControl::instance->LeftResults();
}

void ResultsPane::Claim() {
  // Without a current race nothing is paid, yet Back still leaves the screen.
  if (!RaceData::current) return;
  RaceData& race = *RaceData::current;
  race.MarkRewardAsCollected();
  // A race without a map skips the cooldown but still pays its reward. The cooldown is started
  // before saving so that the save includes it.
  if (race.map) {
    race.map->StartCooldown();
    race.map->Save();
  }
  engine::Log::Info("[ResultPane] Reward claimed:(gold/vip/exp) " + std::to_string(reward.Gold()) + "/" +
                    std::to_string(reward.Vip()) + "/" + std::to_string(reward.Exp()));
  PlayerData::AddReward(reward);
  AchievementManager& achievements = DataManager::Instance().achievementManager;
  achievements.CheckForTrophies();
  // Counts only races in which the player took no damage.
  if (!race.playerReceivedAnyDamage) achievements.IncrementNoDamageRaces();
}

void ResultsPaneItem::DeclareType() {
  engine::Reflect<ResultsPaneItem>("ResultsPaneItem")
      .Base<engine::Behaviour>()
      .Field("positionDisplay", &ResultsPaneItem::positionDisplay)
      .Field("nameDisplay", &ResultsPaneItem::nameDisplay)
      .Field("timeDisplay", &ResultsPaneItem::timeDisplay)
      .Field("carDisplay", &ResultsPaneItem::carDisplay)
      .Field("upgradesDisplay", &ResultsPaneItem::upgradesDisplay);
}

void ResultsPaneReward::DeclareType() {
  engine::Reflect<ResultsPaneReward>("ResultsPaneReward")
      .Base<engine::Behaviour>()
      .Field("xpDisplay", &ResultsPaneReward::xpDisplay)
      .Field("goldDisplay", &ResultsPaneReward::goldDisplay)
      .Field("vipDisplay", &ResultsPaneReward::vipDisplay);
}

void ResultsGoalTiers::DeclareType() {
  engine::Reflect<ResultsGoalTiers>("ResultsGoalTiers")
      .Base<engine::Behaviour>()
      .Field("goldLabel", &ResultsGoalTiers::goldLabel)
      .Field("silverLabel", &ResultsGoalTiers::silverLabel)
      .Field("bronzeLabel", &ResultsGoalTiers::bronzeLabel);
}

void ResultsPane::DeclareType() {
  engine::Reflect<ResultsPane>("ResultsPane")
      .Base<Pane>()
      .Field("resultItems", &ResultsPane::resultItems)
      .Field("rewardDisplay", &ResultsPane::rewardDisplay)
      .Field("congratsObject", &ResultsPane::congratsObject)
      .Field("variableLabel", &ResultsPane::variableLabel)
      .Field("goalTiers", &ResultsPane::goalTiers)
      .Method("ContinueAction", &ResultsPane::ContinueAction)
      .Method("Back", &ResultsPane::Back);
}
