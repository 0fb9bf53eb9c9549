#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/schedule/routine.h"

namespace engine {

// Routines started under (owner, name). A started routine runs at once up to its first wait and
// is then resumed from Tick(), once a frame. A routine whose owner's life has ended is dropped.
class RoutineRunner {
 public:
  static RoutineRunner& Main();

  // Returns an id that Stop(id) accepts; 0 when the routine ended before its first wait.
  uint64_t Start(const void* owner, std::weak_ptr<const void> life, std::string name,
                 Routine routine);
  void Stop(uint64_t id);
  // Stops every routine of the owner started under that name.
  void Stop(const void* owner, std::string_view name);
  void StopAll(const void* owner);
  bool IsRunning(const void* owner, std::string_view name) const;
  bool IsRunning(uint64_t id) const;
  size_t Count() const;

  void Tick();
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    const void* owner;
    std::weak_ptr<const void> life;
    std::string name;
    Routine routine;
    bool stopped = false;
    bool running = false;
  };
  void StopEntry(const std::shared_ptr<Entry>& entry);
  void Compact();

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
