#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, RewardedVideo, Banner };

const char* AdFormatName(AdFormat format);

struct AdSize {
  int width = 320;
  int height = 50;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What an ad object reports. Every callback runs on one of the SDK's own threads, never on the
// main thread: a callback may only set its own flags and hand work to the main thread through a
// locked queue.
struct AdCallbacks {
  std::function<void()> onLoaded;
  // The SDK's message, when it gives one.
  std::function<void(const std::optional<std::string>& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
  // Rewarded video only.
  std::function<void()> onRewarded;
};

}  // namespace engine
