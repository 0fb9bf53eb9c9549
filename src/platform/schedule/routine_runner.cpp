/*
 * Keeps started routines in a list and steps them in start order on each Tick. Entries are held by
 * shared pointers, so one outlives its removal from the list while it is still in use. Stopping
 * marks an entry and releases its coroutine, at once or after it has suspended; Compact, called
 * from Tick and Clear, takes it off the list.
 */
#include "platform/schedule/routine_runner.h"

#include "platform/base/global_state.h"

#include <algorithm>

namespace engine {

RoutineRunner& RoutineRunner::Main() {
  static RoutineRunner runner;
  return runner;
}

uint64_t RoutineRunner::Start(const void* owner, std::weak_ptr<const void> life, std::string name,
                              Routine routine) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_shared<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->life = std::move(life);
  entry->name = std::move(name);
  entry->routine = std::move(routine);
  // Listed before Begin, so that Stop and IsRunning called from the routine's own body find it.
  entries_.push_back(entry);
  entry->running = true;
  entry->routine.Begin();
  entry->running = false;
  if (entry->stopped || entry->routine.Done()) {
    // The entry stays listed as stopped until the next Compact. Ids start at 1, which leaves 0
    // free to mean that nothing is left running.
    StopEntry(entry);
    return 0;
  }
  return entry->id;
}

void RoutineRunner::StopEntry(const std::shared_ptr<Entry>& entry) {
  entry->stopped = true;
  // A routine that stops itself is destroyed only after it has suspended again.
  if (!entry->running) entry->routine = Routine();
}

void RoutineRunner::Stop(uint64_t id) {
  // Walks a copy, because destroying a coroutine runs the destructors of its locals, and these may
  // call back and change entries_.
  for (auto& entry : std::vector(entries_)) {
    if (entry->id == id) StopEntry(entry);
  }
}

void RoutineRunner::Stop(const void* owner, std::string_view name) {
  for (auto& entry : std::vector(entries_)) {
    if (entry->owner == owner && entry->name == name && !entry->stopped) StopEntry(entry);
  }
}

void RoutineRunner::StopAll(const void* owner) {
  for (auto& entry : std::vector(entries_)) {
    if (entry->owner == owner && !entry->stopped) StopEntry(entry);
  }
}

bool RoutineRunner::IsRunning(const void* owner, std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry->owner == owner && entry->name == name && !entry->stopped &&
        !entry->life.expired()) {
      return true;
    }
  }
  return false;
}

bool RoutineRunner::IsRunning(uint64_t id) const {
  for (const auto& entry : entries_) {
    if (entry->id == id) return !entry->stopped && !entry->life.expired();
  }
  return false;
}

size_t RoutineRunner::Count() const {
  size_t n = 0;
  for (const auto& entry : entries_) n += entry->stopped ? 0 : 1;
  return n;
}

void RoutineRunner::Tick() {
  // Routines started during this pass are not in the snapshot and get their first Step in the next
  // Tick.
  const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
  for (const auto& entry : snapshot) {
    if (entry->stopped) continue;
    if (entry->life.expired()) {
      StopEntry(entry);
      continue;
    }
    entry->running = true;
    const bool done = entry->routine.Step();
    entry->running = false;
    if (done || entry->stopped) StopEntry(entry);
  }
  Compact();
}

void RoutineRunner::Compact() {
  // A running entry is kept even when stopped, as when a routine calls Clear on its own runner;
  // the Tick or Start around it then releases the coroutine.
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->stopped && !e->running; });
}

void RoutineRunner::Clear() {
  for (auto& entry : std::vector(entries_)) StopEntry(entry);
  Compact();
}

namespace {
const GlobalState::SignUp reset([] {
  RoutineRunner::Main().Clear();
});
}  // namespace

}  // namespace engine
