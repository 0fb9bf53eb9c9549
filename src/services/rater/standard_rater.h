#pragma once
#include "services/rater/standard_rater_base.h"

// The game's rating prompt: its conditions read this launch's race counters, and its window opens
// only in the menu scene.
class StandardRater final : public Vexlo::Rater::Standard::StandardRaterBase<StandardRater> {
 public:
  static constexpr const char* MenuScene = "Menu";

  void Init() override;

  static bool CanShowRaterWindow();
  void ShowRaterWindow();
};
