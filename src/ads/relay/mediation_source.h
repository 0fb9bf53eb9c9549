#pragma once

// Which ad network serves the game's ads.
enum class MediationSource { heyzap = 0, adMob = 1 };

inline const char* MediationSourceName(MediationSource source) {
  return source == MediationSource::heyzap ? "heyzap" : "adMob";
}
