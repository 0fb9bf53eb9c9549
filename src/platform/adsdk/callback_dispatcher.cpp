#include "platform/adsdk/callback_dispatcher.h"

#include <vector>

namespace engine {

CallbackDispatcher::CallbackDispatcher() {
  std::lock_guard lock(mutex_);
  thread_ = std::thread([this] { Run(); });
  threadId_ = thread_.get_id();
}

CallbackDispatcher::~CallbackDispatcher() { Stop(); }

void CallbackDispatcher::Post(uint64_t owner, std::chrono::milliseconds delay,
                              std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(Key{std::chrono::steady_clock::now() + delay, sequence_++},
                   Task{owner, std::move(task)});
  }
  wake_.notify_one();
}

void CallbackDispatcher::Cancel(uint64_t owner) {
  // Destroyed after the lock is released: a task may hold the last reference to its ad.
  std::vector<Task> dropped;
  std::unique_lock lock(mutex_);
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if (it->second.owner == owner) {
      dropped.push_back(std::move(it->second));
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  if (OnDispatcherThread()) return;
  finished_.wait(lock, [&] { return runningOwner_ != owner; });
}

void CallbackDispatcher::Stop() {
  std::map<Key, Task> dropped;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    dropped.swap(tasks_);
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void CallbackDispatcher::Run() {
  // Taken only once the constructor, which holds the lock, has set threadId_.
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = tasks_.begin();
    // A copy: the task may be cancelled, and its key freed, while we wait.
    const std::chrono::steady_clock::time_point due = first->first.first;
    if (std::chrono::steady_clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    Task task = std::move(first->second);
    tasks_.erase(first);
    runningOwner_ = task.owner;
    lock.unlock();
    task.run();
    task.run = nullptr;  // its captures go here, outside the lock
    lock.lock();
    runningOwner_ = 0;
    finished_.notify_all();
  }
}

}  // namespace engine
