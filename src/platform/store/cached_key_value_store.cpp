/*
 * Serves typed reads from values_ and records changes in pending_ as well, for a backend to write
 * out. pending_ holds one entry per key, so a later Set or DeleteKey replaces an earlier one.
 * LoadValues fills values_ without recording anything, and MarkSaved drops the record without
 * touching the values.
 */
#include "platform/store/cached_key_value_store.h"

#include <utility>

#include "platform/base/log.h"

namespace engine {
namespace {

template <typename T>
T Read(const std::map<std::string, StoreValue>& values, const std::string& key, const T& fallback,
       const char* wanted) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // The stored type must match exactly: a key set with SetInt gives GetFloat its fallback, not a
  // converted number.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  Log::Warning(Str("[Store] Key \"", key, "\" holds a ", StoreValueTypeName(it->second), ", not a ",
                   wanted, "; using the fallback"));
  return fallback;
}

}  // namespace

void CachedKeyValueStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}
void CachedKeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }
void CachedKeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string CachedKeyValueStore::GetString(const std::string& key,
                                           const std::string& fallback) const {
  return Read<std::string>(values_, key, fallback, "string");
}
int CachedKeyValueStore::GetInt(const std::string& key, int fallback) const {
  return Read<int>(values_, key, fallback, "int");
}
float CachedKeyValueStore::GetFloat(const std::string& key, float fallback) const {
  return Read<float>(values_, key, fallback, "float");
}

bool CachedKeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

void CachedKeyValueStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  // Recorded even for a key unknown here: the file may hold it when it could not be read.
  pending_[key] = std::nullopt;
}

void CachedKeyValueStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  // The flag stands in for the changes dropped above. Setting a, calling DeleteAll and setting b
  // leaves one pending change plus the flag, so PendingCount gives 2.
  pendingClear_ = true;
}

size_t CachedKeyValueStore::PendingCount() const {
  return pending_.size() + (pendingClear_ ? 1 : 0);
}

void CachedKeyValueStore::LoadValues(std::map<std::string, StoreValue> values) {
  values_ = std::move(values);
}

void CachedKeyValueStore::RequeueAllValues() {
  // Adds to pending_ without clearing it, so recorded deletions of keys absent from values_
  // remain.
  for (const auto& [key, value] : values_) pending_[key] = value;
}

void CachedKeyValueStore::MarkSaved() {
  pending_.clear();
  pendingClear_ = false;
}

void CachedKeyValueStore::Set(const std::string& key, StoreValue value) {
  // Copied before the move below; the other order would record a moved-from value.
  pending_[key] = value;
  values_[key] = std::move(value);
}

}  // namespace engine
