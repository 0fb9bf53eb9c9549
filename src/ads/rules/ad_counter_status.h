#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ads/rules/flag_text.h"

namespace Vexlo::Ads::Internal {

// Raised when a counter that exists is asked for with the other scope; the counter keeps its
// scope.
class CounterScopeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored set of named ad counters. A session-only counter restarts at 0 each run; a global
// one counts across runs. Counters are kept in creation order.
class AdCounterStatus {
 public:
  static constexpr const char* LogTag = "[AdCounterStatus]";

  struct AdCounter {
    std::string name;
    int value = 0;
    bool sessionOnly = false;

    // "[AdCounter: name=..., value=..., sessionOnly=True]"
    std::string ToString() const;
  };

  bool CounterExists(const std::string& name) const;
  // No counter of that name, or one of the same scope.
  bool CounterExistsOrCanBeCreated(const std::string& name, bool sessionOnly) const;
  // Creates the counter with that scope when missing; throws CounterScopeError when it exists
  // with the other one.
  void EnsureCounterCreated(const std::string& name, bool sessionOnly);
  // None when missing, unless asked to create it (global, value 0).
  AdCounter* GetCounter(const std::string& name, bool createNewIfNotFound);
  const AdCounter* FindCounter(const std::string& name) const;

  // Each creates the counter (global) when it is missing. Sums saturate at the int range.
  int GetCounterValue(const std::string& name);
  void IncrementCounter(const std::string& name, int amount);
  void DecrementCounter(const std::string& name, int amount);
  void ResetCounter(const std::string& name);
  void SetCounterValue(const std::string& name, int value);

  bool HasAnyCounters() const { return !order_.empty(); }
  size_t GetCounterCount() const { return order_.size(); }
  std::vector<std::string> GetAllCounterNames() const;

  void ResetAllSessionCounters();

  std::string ToJson() const;
  // None for empty text; a set that the reader rejects (or of the wrong shape) is none with the
  // reason in `error`.
  static std::optional<AdCounterStatus> FromJson(std::string_view text, std::string& error);

  std::string GetDebugString() const;

 private:
  AdCounter& Create(const std::string& name, bool sessionOnly);

  std::vector<std::unique_ptr<AdCounter>> order_;
  std::unordered_map<std::string, AdCounter*> byName_;
};

}  // namespace Vexlo::Ads::Internal
