#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// The ads SDK stand-in's own thread: runs tasks after a delay, in due order (posting order for
// equal times). Tasks belong to an owner (an ad object) so that an ad's pending callbacks can be
// dropped when it is destroyed.
class CallbackDispatcher {
 public:
  CallbackDispatcher();
  ~CallbackDispatcher();
  CallbackDispatcher(const CallbackDispatcher&) = delete;
  CallbackDispatcher& operator=(const CallbackDispatcher&) = delete;

  // Ignored once stopped.
  void Post(uint64_t owner, std::chrono::milliseconds delay, std::function<void()> task);
  // Drops the owner's pending tasks and, unless called from a task, waits for the one running.
  void Cancel(uint64_t owner);
  // Drops every pending task and joins the thread.
  void Stop();
  bool OnDispatcherThread() const { return std::this_thread::get_id() == threadId_; }

 private:
  using Key = std::pair<std::chrono::steady_clock::time_point, uint64_t>;
  struct Task {
    uint64_t owner;
    std::function<void()> run;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::map<Key, Task> tasks_;
  uint64_t sequence_ = 0;
  uint64_t runningOwner_ = 0;
  bool stopping_ = false;
  std::thread thread_;
  std::thread::id threadId_;
};

}  // namespace engine
