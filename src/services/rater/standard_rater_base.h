#pragma once
#include <functional>
#include <string>

#include "platform/base/log.h"
#include "platform/net/browser.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/store/key_value_store.h"
#include "services/rater/app_rater_controller.h"
#include "services/rater/review_address.h"

namespace Vexlo::Rater::Standard {

// The reusable rating prompt: a persistent singleton that remembers the player's answers, gives
// the controller the four standard conditions, and shows on request. T is the game's prompt.
template <typename T>
class StandardRaterBase : public engine::Behaviour {
 public:
  static constexpr const char* PrefsKey = "Rater";
  static constexpr const char* SkippedTimesPrefsKey = "RaterSkips";
  static constexpr int DisabledBySkipsValue = -1;

  // The prompt, on its own persistent object "StandardRater", made when there is none.
  static T* Instance() {
    if (!instance) {
      engine::GameObject* object = engine::GameObject::Create("StandardRater");
      object->SetPersistent();
      instance.Reset(object->AddComponent<T>());
    }
    return instance.Get();
  }

  virtual void Init() = 0;

  bool CanShow(const std::string& trigger) const {
    return Controller::AppRaterController::CanShowRaterForTrigger(trigger) == RaterShowResult::Ok;
  }
  // True when the window was launched.
  bool Show(const std::string& trigger) { return Controller::AppRaterController::ShowAppRater(trigger); }

  // "Later": counted against the skip limit when there is one; at the limit the prompt is off
  // for good.
  void NoAction() {
    if (MaxSkips() <= 0) return;
    ++skips;
    if (skips >= MaxSkips()) skips = DisabledBySkipsValue;
    Save();
  }
  void LowAction() {
    rated = true;
    Save();
  }
  void HighAction() {
    rated = true;
    OpenReviewPage();
    Save();
  }

  bool HasRatedAlready() const { return rated; }
  bool HasSkippedTooMuchTimes() const { return skips == DisabledBySkipsValue; }
  int Skips() const { return skips; }
  static int MaxSkips() { return Controller::AppRaterController::MaxSkipsToDisable(); }
  static const std::string& ReviewUrl() { return Controller::AppRaterController::ReviewUrl(); }

  static std::string GetTag() { return "[StandardRater] "; }

 protected:
  // The stored answers, the controller's settings and remote document, the conditions over the
  // game's counters, then the window's readiness test and opener.
  void Init(std::function<int()> sessionGetter, std::function<int()> gameCounterGetter,
            std::function<int()> gameBalanceGetter, std::function<int()> wonInARowGetter,
            std::function<bool()> canLaunchWindow, std::function<void()> launchWindow) {
    using Controller::AppRaterController;
    using Controller::ConditionOperator;
    rated = engine::Store::Get().GetInt(PrefsKey, 0) == 1;
    skips = engine::Store::Get().GetInt(SkippedTimesPrefsKey, 0);
    // The controller outlives any one prompt object, so it asks through a handle.
    engine::Ref<StandardRaterBase> self(this);
    AppRaterController::SetRaterHasRatedFunc([self] { return self && self->HasRatedAlready(); });
    AppRaterController::SetRaterHasSkippedTooMuchTimes(
        [self] { return self && self->HasSkippedTooMuchTimes(); });
    AppRaterController::Init();
    AppRaterController::SetCondition("apprater_cond_gamesession", std::move(sessionGetter),
                                     ConditionOperator::GEqualThan);
    AppRaterController::SetCondition("apprater_cond_game_counter", std::move(gameCounterGetter),
                                     ConditionOperator::GEqualThan);
    AppRaterController::SetCondition("apprater_cond_minimum_game_balance",
                                     std::move(gameBalanceGetter), ConditionOperator::GEqualThan);
    AppRaterController::SetCondition("apprater_cond_minimum_win_in_row",
                                     std::move(wonInARowGetter), ConditionOperator::GEqualThan);
    AppRaterController::SetRaterWindowReadinessGetter(std::move(canLaunchWindow));
    AppRaterController::SetRaterLaunchAction(std::move(launchWindow));
  }

 private:
  void Save() {
    engine::Store::Get().SetInt(PrefsKey, rated ? 1 : 0);
    engine::Store::Get().SetInt(SkippedTimesPrefsKey, skips);
    engine::Store::Get().Save();
  }

  // The address may come from a download: only store and https pages open, never via a shell.
  static void OpenReviewPage() {
    const std::string& url = ReviewUrl();
    if (!IsAllowedReviewAddress(url)) {
      engine::Log::Warning(GetTag() + "Review address refused (not https or market): " + url);
      return;
    }
    engine::Browser::OpenUrl(url);
  }

  static inline engine::Ref<T> instance;
  bool rated = false;
  int skips = 0;
};

}  // namespace Vexlo::Rater::Standard
