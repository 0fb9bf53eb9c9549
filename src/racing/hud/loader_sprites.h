#pragma once
#include <memory>

#include "data/goal.h"
#include "platform/render/sprite.h"

// The shared menu sprites the race loading screen shows (trophy icons), taken from the
// loading screen's own atlas until the menu's sprite catalogue exists.
class LoaderSprites {
 public:
  static constexpr const char* atlasPath = "Atlases/Loader";

  // The icon of a trophy already won; the empty-trophy icon for None, and (with a warning) for
  // a value that names no trophy. None when the atlas cannot be read.
  static std::shared_ptr<engine::Sprite> GetTrophyIcon(GoalTrophy trophy);
  // A sprite of the atlas by name; none (logged by the loader) when it has no such sprite.
  static std::shared_ptr<engine::Sprite> Get(const char* name);
};
