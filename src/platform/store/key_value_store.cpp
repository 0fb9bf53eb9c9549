#include "platform/store/key_value_store.h"

#include <memory>
#include <utility>

#include "platform/base/global_state.h"
#include "platform/store/memory_key_value_store.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}

}  // namespace

KeyValueStore& Store::Get() { return *Installed(); }

void Store::Install(std::unique_ptr<KeyValueStore> store) {
  // Installing nothing goes back to a fresh in-memory store, so Get() always has one.
  Installed() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

namespace {
const GlobalState::SignUp reset([] {
  Store::Install(nullptr);
});
}  // namespace

}  // namespace engine
