/*
 * Keeps delayed calls in a map ordered by due time, then by sequence number, with a second index
 * from owner to keys. Adding, erasing and rescheduling must change both together, since Cancel and
 * CancelAll find entries through the index. RunDue works from a list of keys taken before the
 * first call runs, so calls can schedule and cancel while it goes on.
 */
#include "platform/schedule/call_scheduler.h"

#include <algorithm>

#include "platform/base/global_state.h"
#include "platform/time/game_time.h"

namespace engine {

CallScheduler& CallScheduler::Main() {
  static CallScheduler scheduler;
  return scheduler;
}

void CallScheduler::Schedule(const void* owner, std::weak_ptr<const void> life, std::string name,
                             std::function<void()> call, float delay, float repeatRate) {
  // A negative delay counts as zero, which makes the call due at the next RunDue.
  const double due = Time::GameTimeDouble() + std::max(0.0f, delay);
  Insert(Entry{owner, std::move(life), std::move(name),
               std::make_shared<const std::function<void()>>(std::move(call)), repeatRate},
         due);
}

void CallScheduler::Insert(Entry entry, double due) {
  const Key key{due, nextSeq_++};
  byOwner_[entry.owner].push_back(key);
  queue_.emplace(key, std::move(entry));
}

void CallScheduler::Erase(const Key& key) {
  auto it = queue_.find(key);
  if (it == queue_.end()) return;
  ForgetKey(it->second.owner, key.seq);
  queue_.erase(it);
}

void CallScheduler::Cancel(const void* owner, std::string_view name) {
  auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return;
  // Collected first, because Erase edits the very vector being walked and removes it once it is
  // empty.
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
  // Erases from the queue directly; going through Erase would shrink this vector during the loop.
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

// Relies on ForgetKey dropping an owner's list once it is empty. Unlike the overload with a name,
// it still counts calls whose owner's life has expired, until they are removed.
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
    if (it->second.life.expired()) {
      Erase(key);
      continue;
    }
    // Holds the function during the call, since Erase below destroys the entry and a repeating
    // call may cancel itself.
    std::shared_ptr<const std::function<void()>> call = it->second.call;
    // Missed repeats are not made up: for a call due at 1.0 with rate 0.5, the next time is 1.5 if
    // now is 1.2, but 3.0 if now is 3.0.
    if (it->second.repeatRate >= 0.0f) {
      // Moves the entry to its next time without copying or reallocating it.
      const double next = std::max(key.due + std::max(it->second.repeatRate, 1e-4f), now);
      const void* owner = it->second.owner;
      auto node = queue_.extract(it);
      node.key() = Key{next, nextSeq_++};
      const Key moved = node.key();
      queue_.insert(std::move(node));
      // The owner's index must follow the new key, or Cancel would no longer find the entry.
      for (Key& owned : byOwner_[owner]) {
        if (owned.seq == key.seq) owned = moved;
      }
    } else {
      Erase(key);
    }
    (*call)();
  }
}

void CallScheduler::ForgetKey(const void* owner, uint64_t seq) {
  auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return;
  auto& keys = owned->second;
  keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const Key& k) { return k.seq == seq; }),
             keys.end());
  if (keys.empty()) byOwner_.erase(owned);
}

void CallScheduler::Clear() {
  queue_.clear();
  byOwner_.clear();
}

namespace {
const GlobalState::SignUp reset([] {
  CallScheduler::Main().Clear();
});
}  // namespace

}  // namespace engine
