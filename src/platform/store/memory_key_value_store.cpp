/*
 * Saves by calling MarkSaved() alone; no file is written.
 */
#include "platform/store/memory_key_value_store.h"

namespace engine {

bool MemoryKeyValueStore::Save() {
  MarkSaved();
  return true;
}

}  // namespace engine
