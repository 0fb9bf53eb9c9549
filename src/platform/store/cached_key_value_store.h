#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/store/key_value_store.h"
#include "platform/store/store_value.h"

namespace engine {

// The part every backend shares: reads are served from memory, and every Set/Delete is also
// recorded as pending until the backend's Save() has written it.
class CachedKeyValueStore : public KeyValueStore {
 public:
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;

  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  // Writes not saved yet: one per changed or deleted key, plus one for a pending DeleteAll.
  size_t PendingCount() const;

 protected:
  // A pending change: the new value, or none for a deletion.
  using Changes = std::map<std::string, std::optional<StoreValue>>;

  const Changes& PendingChanges() const { return pending_; }
  // True when everything stored before the pending changes is to be deleted first.
  bool PendingClear() const { return pendingClear_; }
  bool HasPending() const { return pendingClear_ || !pending_.empty(); }

  // Replaces the values (at load) without making them pending.
  void LoadValues(std::map<std::string, StoreValue> values);
  // Makes every current value pending again, for a file that may have lost them.
  void RequeueAllValues();
  void MarkSaved();

 private:
  void Set(const std::string& key, StoreValue value);

  std::map<std::string, StoreValue> values_;
  Changes pending_;
  bool pendingClear_ = false;
};

}  // namespace engine
