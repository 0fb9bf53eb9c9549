#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Delayed and repeating calls keyed by (owner, name), counted in scaled game time. Due calls
// run once a frame, after the update step, in the order they fell due; a call never runs inside
// the call that scheduled it, and calls scheduled while due calls run wait for the next frame.
// A call whose owner's life has ended is dropped without running.
class CallScheduler {
 public:
  static CallScheduler& Main();

  // repeatRate < 0: once.
  void Schedule(const void* owner, std::weak_ptr<const void> life, std::string name,
                std::function<void()> call, float delay, float repeatRate = -1.0f);
  // Cancels every pending call of that name, single or repeating.
  void Cancel(const void* owner, std::string_view name);
  void CancelAll(const void* owner);
  bool IsPending(const void* owner, std::string_view name) const;
  bool IsPending(const void* owner) const;
  size_t PendingCount() const { return queue_.size(); }

  void RunDue();
  void Clear();

 private:
  struct Key {
    double due;
    uint64_t seq;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
  };
  struct Entry {
    const void* owner;
    std::weak_ptr<const void> life;
    std::string name;
    // Shared so that a call can run on after it has cancelled or rescheduled itself.
    std::shared_ptr<const std::function<void()>> call;
    float repeatRate;
  };

  void Insert(Entry entry, double due);
  void Erase(const Key& key);
  void ForgetKey(const void* owner, uint64_t seq);

  std::map<Key, Entry> queue_;
  std::unordered_map<const void*, std::vector<Key>> byOwner_;
  uint64_t nextSeq_ = 0;
};

}  // namespace engine
