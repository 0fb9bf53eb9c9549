/*
 * Checks the queue that runs delayed tasks on a thread of its own. Each task is posted under an
 * owner number and a delay, and cancelling an owner drops its waiting tasks and waits for one that
 * is already running.
 */
#include "platform/adsdk/callback_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::CallbackDispatcher;

TEST(CallbackDispatcher, RunsTasksInDueOrderOffTheCallingThread) {
  CallbackDispatcher dispatcher;
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<bool> offThread{true};
  const auto caller = std::this_thread::get_id();
  auto record = [&](int n) {
    // n is captured by value because the parameter is gone by the time the task runs.
    return [&, n] {
      if (std::this_thread::get_id() == caller) offThread = false;
      std::lock_guard lock(mutex);
      order.push_back(n);
    };
  };
  // Posted first but due last. The two tasks without a delay keep their posting order, which gives
  // 1, 2, 3.
  dispatcher.Post(1, 60ms, record(3));
  dispatcher.Post(1, 0ms, record(1));
  dispatcher.Post(2, 0ms, record(2));
  std::this_thread::sleep_for(200ms);
  dispatcher.Stop();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(offThread);
}

TEST(CallbackDispatcher, CancelWaitsForTheOwnersRunningTask) {
  CallbackDispatcher dispatcher;
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  std::atomic<int> later{0};
  dispatcher.Post(7, 0ms, [&] {
    started = true;
    std::this_thread::sleep_for(50ms);
    finished = true;
  });
  dispatcher.Post(7, 20ms, [&] { ++later; });
  while (!started) std::this_thread::yield();
  // The first task is surely running by now, so finished can be true right after this call only if
  // Cancel waited for it. The second task falls due during that wait and must still be dropped.
  dispatcher.Cancel(7);
  EXPECT_TRUE(finished);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(later, 0);
}

TEST(CallbackDispatcher, CancelFromItsOwnTaskDoesNotDeadlock) {
  CallbackDispatcher dispatcher;
  std::atomic<bool> done{false};
  dispatcher.Post(3, 0ms, [&] {
    // Here Cancel runs inside the very task it would wait for. If it did wait, done would never be
    // set and the loop below would spin forever.
    dispatcher.Cancel(3);
    done = true;
  });
  while (!done) std::this_thread::yield();
}

TEST(CallbackDispatcher, StopDropsPendingTasksAndIgnoresNewOnes) {
  CallbackDispatcher dispatcher;
  std::atomic<int> ran{0};
  dispatcher.Post(1, 10000ms, [&] { ++ran; });
  dispatcher.Stop();
  // A task posted after Stop is ignored even without a delay, and stopping twice is allowed.
  dispatcher.Post(1, 0ms, [&] { ++ran; });
  dispatcher.Stop();
  EXPECT_EQ(ran, 0);
}

}  // namespace
