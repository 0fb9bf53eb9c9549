#pragma once

namespace Vexlo::Rater {

// Why the rating prompt may or may not open, in the order the check tries them.
enum class RaterShowResult {
  Ok = 0,
  AlreadyShown = 1,
  InactiveTrigger = 2,
  AlreadyRated = 3,
  IsNotEnabled = 4,
  ConditionsNotSatisfied = 5,
  ConfigBeingDownloaded = 6,
  WindowNotReady = 7,
  SkippedTooManyTimes = 8,
  NoConnection = 9,
};

}  // namespace Vexlo::Rater
