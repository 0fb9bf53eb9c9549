/*
 * Checks BlockingQueue as a hand-over between threads, mostly with real threads and short waits.
 * Items go in through Enqueue and come out through DequeueNonBlocking, which answers at once, or
 * Dequeue, which waits with or without a time limit; both report having nothing to give as
 * std::nullopt. A waiting Dequeue ends through an item, its time limit, a shared ShutdownSignal or
 * Close. The signal can be reset, while after Close further Enqueue and Dequeue calls throw
 * QueueClosedError.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "ads/admob/blocking_queue.h"

namespace {

using namespace std::chrono_literals;

TEST(BlockingQueueTest, TwoProducersAndADrainingConsumerLoseAndRepeatNothing) {
  BlockingQueue<std::pair<int, int>> queue;
  constexpr int kEach = 1000;
  std::atomic<int> producersDone{0};
  auto produce = [&](int producer) {
    for (int i = 0; i < kEach; ++i) queue.Enqueue({producer, i});
    producersDone.fetch_add(1);
  };
  std::vector<std::pair<int, int>> drained;
  std::thread consumer([&] {
    // Drains the way the main thread does each frame, without ever blocking.
    for (;;) {
      // The flag is read before the drain, not after. Once it shows both producers done, every
      // item is already queued, so one more drain empties the queue; read afterwards, it could
      // miss items enqueued between the last empty answer and the flag.
      const bool finished = producersDone.load() == 2;
      while (auto item = queue.DequeueNonBlocking()) drained.push_back(*item);
      if (finished) break;
      std::this_thread::yield();
    }
  });
  std::thread first(produce, 0);
  std::thread second(produce, 1);
  first.join();
  second.join();
  consumer.join();

  ASSERT_EQ(drained.size(), 2u * kEach);
  // Order is fixed within one producer, while the two streams may interleave freely. A gap or a
  // repeat breaks the running index: after index 4, the next from that producer must be 5.
  int next[2] = {0, 0};
  for (const auto& [producer, index] : drained) {
    EXPECT_EQ(index, next[producer]) << "producer " << producer;
    next[producer] = index + 1;
  }
  EXPECT_EQ(next[0], kEach);
  EXPECT_EQ(next[1], kEach);
}

TEST(BlockingQueueTest, ClosuresFromAnotherThreadRunOnTheDrainingThread) {
  BlockingQueue<std::function<void()>> queue;
  std::vector<std::thread::id> ranOn;
  std::thread sdk([&] {
    for (int i = 0; i < 10; ++i) queue.Enqueue([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
  });
  sdk.join();
  while (auto closure = queue.DequeueNonBlocking()) (*closure)();
  ASSERT_EQ(ranOn.size(), 10u);
  for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(BlockingQueueTest, EmptyQueueAnswersNoneAtOnce) {
  BlockingQueue<int> queue;
  EXPECT_EQ(queue.DequeueNonBlocking(), std::nullopt);
  EXPECT_EQ(queue.Dequeue(20ms), std::nullopt);
  // Zero is an ordinary item, so a caller must test the optional and not the value.
  queue.Enqueue(0);
  EXPECT_EQ(queue.DequeueNonBlocking(), 0);
}

TEST(BlockingQueueTest, ANullCallbackCountsAsNoItem) {
  BlockingQueue<std::function<void()>> queue;
  int ran = 0;
  queue.Enqueue(nullptr);
  queue.Enqueue([&] { ++ran; });
  // The null is taken out but reported as nothing, so the closure behind it needs a second call;
  // for callbacks an empty answer does not prove the queue empty.
  EXPECT_EQ(queue.DequeueNonBlocking(), std::nullopt);
  auto next = queue.DequeueNonBlocking();
  ASSERT_TRUE(next);
  (*next)();
  EXPECT_EQ(ran, 1);
  // A blocking removal skips it and takes what follows.
  queue.Enqueue(nullptr);
  queue.Enqueue([&] { ++ran; });
  auto after = queue.Dequeue(100ms);
  ASSERT_TRUE(after);
}

TEST(BlockingQueueTest, ABlockedDequeueGetsTheItemAnotherThreadEnqueues) {
  BlockingQueue<int> queue;
  auto taken = std::async(std::launch::async, [&] { return queue.Dequeue(); });
  std::this_thread::sleep_for(20ms);
  queue.Enqueue(42);
  ASSERT_EQ(taken.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(taken.get(), 42);
}

TEST(BlockingQueueTest, TheShutdownSignalReleasesBlockedDequeues) {
  BlockingQueue<int> first;
  BlockingQueue<int> second;
  auto shutdown = std::make_shared<ShutdownSignal>();
  first.SetShutdownWaitHandle(shutdown);
  second.SetShutdownWaitHandle(shutdown);
  auto a = std::async(std::launch::async, [&] { return first.Dequeue(); });
  // Its own limit of 10s lies beyond the 5s allowed below, so finishing in time shows that the
  // signal ended the wait.
  auto b = std::async(std::launch::async, [&] { return second.Dequeue(10s); });
  std::this_thread::sleep_for(20ms);
  shutdown->Set();
  ASSERT_EQ(a.wait_for(5s), std::future_status::ready);
  ASSERT_EQ(b.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(a.get(), std::nullopt);
  EXPECT_EQ(b.get(), std::nullopt);
  // Queued items still come out while the signal stands; only an empty queue stops at once.
  first.Enqueue(7);
  EXPECT_EQ(first.Dequeue(), 7);
  EXPECT_EQ(first.Dequeue(), std::nullopt);
  shutdown->Reset();
  EXPECT_EQ(first.Dequeue(10ms), std::nullopt);
}

TEST(BlockingQueueTest, AClosedQueueRefusesEveryOperation) {
  BlockingQueue<int> queue;
  queue.Enqueue(1);
  auto waiting = std::make_unique<BlockingQueue<int>>();
  auto blocked = std::async(std::launch::async, [&] { return waiting->Dequeue(); });
  std::this_thread::sleep_for(20ms);
  waiting->Close();
  ASSERT_EQ(blocked.wait_for(5s), std::future_status::ready);
  // A wait already under way when Close comes ends with no item instead of the exception that
  // later calls get.
  EXPECT_EQ(blocked.get(), std::nullopt);

  queue.Close();
  try {
    queue.Enqueue(2);
    FAIL() << "Enqueue on a closed queue";
  } catch (const QueueClosedError& error) {
    EXPECT_NE(std::string(error.what()).find("MessageQueue.waitHandle"), std::string::npos);
  }
  // Item 1 was never taken, yet removal throws: closing gives up what was not drained.
  EXPECT_THROW(queue.DequeueNonBlocking(), QueueClosedError);
  EXPECT_THROW(queue.Dequeue(), QueueClosedError);
  EXPECT_THROW(queue.Dequeue(1ms), QueueClosedError);
  EXPECT_EQ(&queue.GetForNewPeer(), &queue);
}

}  // namespace
