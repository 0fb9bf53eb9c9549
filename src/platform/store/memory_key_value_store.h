#pragma once
#include "platform/store/cached_key_value_store.h"

namespace engine {

// A store that lives only in memory, for tests and for the time before a store is installed.
// Save always succeeds.
class MemoryKeyValueStore : public CachedKeyValueStore {
 public:
  bool Save() override;
};

}  // namespace engine
