#pragma once
#include <memory>
#include <string>

namespace engine {

// The persistent key-value store: one typed value per key. Writes are held in memory until
// Save(), which writes them all at once or, on failure, keeps them pending and returns false.
// Reading a key stored with another type gives the default and logs a warning.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;

  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  virtual bool Save() = 0;
};

// The store the game uses. Until one is installed it is an in-memory store.
class Store {
 public:
  static KeyValueStore& Get();
  static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
