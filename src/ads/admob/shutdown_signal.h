#pragma once
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// A manual-reset signal that releases every queue blocked on it until it is reset. Queues tell it
// how to wake them; it wakes them under their own lock, so no waiter misses it.
class ShutdownSignal {
 public:
  struct Sleeper {
    std::mutex mutex;
    std::condition_variable wake;
  };

  void Set() {
    set_.store(true, std::memory_order_release);
    std::vector<std::shared_ptr<Sleeper>> sleepers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& weak : sleepers_) {
        if (auto sleeper = weak.lock()) sleepers.push_back(std::move(sleeper));
      }
    }
    for (const auto& sleeper : sleepers) {
      std::lock_guard<std::mutex> lock(sleeper->mutex);
      sleeper->wake.notify_all();
    }
  }
  void Reset() { set_.store(false, std::memory_order_release); }
  bool IsSet() const { return set_.load(std::memory_order_acquire); }

  void Watch(const std::shared_ptr<Sleeper>& sleeper) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(sleepers_, [](const std::weak_ptr<Sleeper>& weak) { return weak.expired(); });
    sleepers_.push_back(sleeper);
  }

 private:
  std::atomic<bool> set_{false};
  std::mutex mutex_;
  std::vector<std::weak_ptr<Sleeper>> sleepers_;
};
