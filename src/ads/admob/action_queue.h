#pragma once
#include <functional>
#include <memory>

#include "ads/admob/blocking_queue.h"

// Work handed from the ads SDK's threads to the main thread. The queue is shared by everything
// that may still call back, so a late callback finds a live queue even after the backend is gone.
using AdAction = std::function<void()>;
using AdActionQueue = IBlockingQueue<AdAction>;

inline std::shared_ptr<AdActionQueue> MakeAdActionQueue() {
  return std::make_shared<BlockingQueue<AdAction>>();
}
