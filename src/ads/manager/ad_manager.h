#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/manager/ad_manager_base.h"
#include "platform/schedule/routine.h"

// The game's ad policy on top of the facade: parameters from the project parameters, the
// game's two triggers, a plain wait for the entry interstitial, and the short operations the
// boot loader, the results screen and the shop call. Every player gets ads.
class AdManager : public AdManagerBase {
 public:
  static constexpr const char* ExitShowTriggerName = "game_exit";
  static constexpr const char* Tag = "[AdManager] ";
  // Every project parameter the policy reads.
  static const std::vector<std::string>& ParameterKeys();

  // The facade, made on first use on its persistent object "AdManager".
  static AdManager* Instance();

  float snrTime = 5.0f;
  bool initialized = false;

  // Once per process, from the project parameters.
  void Init() override;
  // Reads each parameter through `get`, which throws MissingParameterError for a key it lacks:
  // that key is logged, the age gate settles offline and the game starts without ads.
  void InitWith(const std::function<std::string(const std::string& key)>& get);
  bool AdsEnabled() const override { return true; }
  static bool CheckConnection();

  // Starts the wait for the entry interstitial; the facade's own mark is not run.
  void MarkSceneLoaded() override;
  bool IsReady() const;
  float WaitedTime() const { return waitedTime_; }
  bool CanShowEntry() const;
  bool TryShowEntry();
  void GameFinished();
  bool CanShowIngame() const;
  bool TryShowIngame();
  bool CanShowRewardAd() const;
  void TryShowRewardAd();

  void OnDestroy() override;

 private:
  static constexpr const char* ExitCounterTriggerName = "gameplay_exit";

  void RewardVideoSuccess();
  void RewardVideoFail();
  void HandleVideoAdReceived();
  engine::Routine WaitForInterstitialLoad();

  float waitedTime_ = 0.0f;
  bool startedWithoutAds_ = false;
};
