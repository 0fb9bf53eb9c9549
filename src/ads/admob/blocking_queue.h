#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "ads/admob/shutdown_signal.h"

// Raised by every operation of a closed queue.
class QueueClosedError : public std::logic_error {
 public:
  QueueClosedError() : std::logic_error("Cannot access a disposed object: MessageQueue.waitHandle") {}
};

template <typename T>
class IBlockingQueue {
 public:
  virtual ~IBlockingQueue() = default;
  virtual void Enqueue(T item) = 0;
  virtual std::optional<T> Dequeue() = 0;
  virtual std::optional<T> Dequeue(std::chrono::milliseconds timeout) = 0;
  virtual std::optional<T> DequeueNonBlocking() = 0;
  virtual void Close() = 0;
  virtual IBlockingQueue& GetForNewPeer() = 0;
  virtual void SetShutdownWaitHandle(std::shared_ptr<ShutdownSignal> handle) = 0;
};

// The queue through which other threads hand work to the main thread: first in, first out, with
// blocking, timed and non-blocking removal. Its lock is held only to touch the items, never while
// waiting. An empty item (a null callback) counts as no item.
template <typename T>
class BlockingQueue final : public IBlockingQueue<T> {
 public:
  BlockingQueue() : sleeper_(std::make_shared<ShutdownSignal::Sleeper>()) {
    shutdownHandle_->Watch(sleeper_);
  }

  void Enqueue(T item) override {
    {
      std::lock_guard<std::mutex> lock(sleeper_->mutex);
      ThrowIfClosed();
      queue_.push_back(std::move(item));
    }
    sleeper_->wake.notify_one();
  }

  std::optional<T> DequeueNonBlocking() override {
    std::lock_guard<std::mutex> lock(sleeper_->mutex);
    ThrowIfClosed();
    return TakeLocked();
  }

  std::optional<T> Dequeue() override { return Wait(std::nullopt); }
  std::optional<T> Dequeue(std::chrono::milliseconds timeout) override { return Wait(timeout); }

  // Later calls fail; queued items stay unreachable and waiters come back empty.
  void Close() override {
    {
      std::lock_guard<std::mutex> lock(sleeper_->mutex);
      closed_ = true;
    }
    sleeper_->wake.notify_all();
  }

  IBlockingQueue<T>& GetForNewPeer() override { return *this; }

  void SetShutdownWaitHandle(std::shared_ptr<ShutdownSignal> handle) override {
    if (!handle) return;
    handle->Watch(sleeper_);
    std::lock_guard<std::mutex> lock(sleeper_->mutex);
    shutdownHandle_ = std::move(handle);
  }

 private:
  template <typename U>
  struct IsCallback : std::false_type {};
  template <typename R, typename... A>
  struct IsCallback<std::function<R(A...)>> : std::true_type {};

  // Only a null callback or pointer is empty; any value of another kind is an item.
  static bool IsEmptyItem(const T& item) {
    if constexpr (IsCallback<T>::value || std::is_pointer_v<T>) {
      return !item;
    } else {
      return false;
    }
  }

  void ThrowIfClosed() const {
    if (closed_) throw QueueClosedError();
  }

  // The oldest item; an empty one is dropped and reads as none.
  std::optional<T> TakeLocked() {
    if (queue_.empty()) return std::nullopt;
    T item = std::move(queue_.front());
    queue_.pop_front();
    if (IsEmptyItem(item)) return std::nullopt;
    return item;
  }

  std::optional<T> Wait(std::optional<std::chrono::milliseconds> timeout) {
    std::unique_lock<std::mutex> lock(sleeper_->mutex);
    ThrowIfClosed();
    for (;;) {
      while (!queue_.empty()) {
        if (std::optional<T> item = TakeLocked()) return item;
      }
      const std::shared_ptr<ShutdownSignal> shutdown = shutdownHandle_;
      auto woken = [&] { return closed_ || !queue_.empty() || shutdown->IsSet(); };
      if (timeout) {
        if (!sleeper_->wake.wait_for(lock, *timeout, woken)) return std::nullopt;
      } else {
        sleeper_->wake.wait(lock, woken);
      }
      if (closed_ || (queue_.empty() && shutdown->IsSet())) return std::nullopt;
    }
  }

  std::shared_ptr<ShutdownSignal::Sleeper> sleeper_;
  std::shared_ptr<ShutdownSignal> shutdownHandle_ = std::make_shared<ShutdownSignal>();
  std::deque<T> queue_;
  bool closed_ = false;
};
