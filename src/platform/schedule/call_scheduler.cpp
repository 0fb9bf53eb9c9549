#include "platform/schedule/call_scheduler.h"

#include <algorithm>

#include "platform/time/game_time.h"

namespace engine {

CallScheduler& CallScheduler::Main() {
  static CallScheduler scheduler;
  return scheduler;
}

void CallScheduler::Schedule(const void* owner, std::weak_ptr<const void> life, std::string name,
                             std::function<void()> call, float delay, float repeatRate) {
  const double due = Time::GameTimeDouble() + std::max(0.0f, delay);
  Insert(Entry{owner, std::move(life), std::move(name), std::move(call), repeatRate}, due);
}

void CallScheduler::Insert(Entry entry, double due) {
  const Key key{due, nextSeq_++};
  byOwner_[entry.owner].push_back(key);
  queue_.emplace(key, std::move(entry));
}

void CallScheduler::Erase(const Key& key) {
  auto it = queue_.find(key);
  if (it == queue_.end()) return;
  auto owned = byOwner_.find(it->second.owner);
  if (owned != byOwner_.end()) {
    auto& keys = owned->second;
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const Key& k) { return k.seq == key.seq; }),
               keys.end());
    if (keys.empty()) byOwner_.erase(owned);
  }
  queue_.erase(it);
}

void CallScheduler::Cancel(const void* owner, std::string_view name) {
  auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return;
  std::vector<Key> matching;
  for (const Key& key : owned->second) {
    auto it = queue_.find(key);
    if (it != queue_.end() && it->second.name == name) matching.push_back(key);
  }
  for (const Key& key : matching) Erase(key);
}

void CallScheduler::CancelAll(const void* owner) {
  auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return;
  for (const Key& key : owned->second) queue_.erase(key);
  byOwner_.erase(owned);
}

bool CallScheduler::IsPending(const void* owner, std::string_view name) const {
  auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return false;
  for (const Key& key : owned->second) {
    auto it = queue_.find(key);
    if (it != queue_.end() && it->second.name == name && !it->second.life.expired()) return true;
  }
  return false;
}

bool CallScheduler::IsPending(const void* owner) const { return byOwner_.count(owner) > 0; }

void CallScheduler::RunDue() {
  const double now = Time::GameTimeDouble();
  const uint64_t passStart = nextSeq_;
  std::vector<Key> due;
  for (const auto& [key, entry] : queue_) {
    if (key.due > now) break;
    if (key.seq < passStart) due.push_back(key);
  }
  for (const Key& key : due) {
    auto it = queue_.find(key);
    if (it == queue_.end()) continue;  // cancelled by an earlier call of this pass
    Entry entry = std::move(it->second);
    Erase(key);
    if (entry.life.expired()) continue;
    if (entry.repeatRate >= 0.0f) {
      const double next = key.due + std::max(entry.repeatRate, 1e-4f);
      Entry again{entry.owner, entry.life, entry.name, entry.call, entry.repeatRate};
      Insert(std::move(again), std::max(next, now));
    }
    entry.call();
  }
}

void CallScheduler::Clear() {
  queue_.clear();
  byOwner_.clear();
}

}  // namespace engine
