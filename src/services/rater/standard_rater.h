#pragma once
#include <string>

#include "services/rater/standard_rater_base.h"

// The game's rating prompt: its conditions read this launch's race counters, its window opens
// only in the menu scene, and the menu asks for it when it comes back from a finished race.
class StandardRater final : public Vexlo::Rater::Standard::StandardRaterBase<StandardRater> {
 public:
  static void DeclareType();
  static constexpr const char* MenuScene = "Menu";
  static constexpr const char* RaceReturnTrigger = "show_apprater_1";

  void Init() override;

  static bool CanShowRaterWindow();
  // The rating popup, whose answers are the prompt's own.
  void ShowRaterWindow();

 private:
  void SceneLoaded(const std::string& name);
  void MenuReturnedFromRace();
};
