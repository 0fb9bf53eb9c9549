/*
 * Keeps named counters in memory and converts them to and from JSON. order_ owns the counters and
 * byName_ points at the same objects; Create adds to both, which keeps them in step. Lookups go
 * through byName_, while listing, session resets and storing walk order_ and so follow creation
 * order. The value methods create a missing counter as global, so a session counter has to be set
 * up with EnsureCounterCreated before its first use.
 */
#include "ads/rules/ad_counter_status.h"

#include <limits>

#include "ads/rules/json_members.h"
#include "ads/parameters/ads_logger.h"

namespace Vexlo::Ads::Internal {
namespace {

using json_members::Json;

// Adds in long long, where the sum of two ints cannot overflow, then clamps. 2147483647 plus 1
// stays 2147483647 instead of wrapping to a negative count.
int SaturatedSum(int value, long long amount) {
  const long long sum = static_cast<long long>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

std::string AdCounterStatus::AdCounter::ToString() const {
  return "[AdCounter: name=" + name + ", value=" + std::to_string(value) +
         ", sessionOnly=" + FlagText(sessionOnly) + "]";
}

bool AdCounterStatus::CounterExists(const std::string& name) const { return byName_.contains(name); }

bool AdCounterStatus::CounterExistsOrCanBeCreated(const std::string& name, bool sessionOnly) const {
  const AdCounter* counter = FindCounter(name);
  return !counter || counter->sessionOnly == sessionOnly;
}

// CounterExistsOrCanBeCreated makes the same scope test without throwing, for callers that want to
// ask first.
void AdCounterStatus::EnsureCounterCreated(const std::string& name, bool sessionOnly) {
  const AdCounter* counter = FindCounter(name);
  if (!counter) {
    Create(name, sessionOnly);
    return;
  }
  if (counter->sessionOnly != sessionOnly) {
    throw CounterScopeError("Ad config exception! Attempting to change scope of a counter: " + name +
                            " from " + FlagText(counter->sessionOnly) + " to " +
                            FlagText(sessionOnly));
  }
}

// The pointer stays valid while more counters are added, since each counter has its own heap
// allocation. It dangles once the whole set is destroyed or replaced, as a load does.
AdCounterStatus::AdCounter* AdCounterStatus::GetCounter(const std::string& name,
                                                        bool createNewIfNotFound) {
  const auto found = byName_.find(name);
  if (found != byName_.end()) return found->second;
  if (!createNewIfNotFound) return nullptr;
  AdsLogger::Log(LogTag, "Creating counter: " + name);
  return &Create(name, false);
}

const AdCounterStatus::AdCounter* AdCounterStatus::FindCounter(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

// Even this read adds an unknown name to the set, so it is stored from then on. FindCounter looks
// without creating.
int AdCounterStatus::GetCounterValue(const std::string& name) { return GetCounter(name, true)->value; }

void AdCounterStatus::IncrementCounter(const std::string& name, int amount) {
  AdCounter* counter = GetCounter(name, true);
  counter->value = SaturatedSum(counter->value, amount);
}

void AdCounterStatus::DecrementCounter(const std::string& name, int amount) {
  AdCounter* counter = GetCounter(name, true);
  // Widened before negating, because the negative of the smallest int does not fit an int.
  // Decrementing 0 by -2147483648 adds 2147483648 and is clamped to 2147483647.
  counter->value = SaturatedSum(counter->value, -static_cast<long long>(amount));
}

void AdCounterStatus::ResetCounter(const std::string& name) { SetCounterValue(name, 0); }

void AdCounterStatus::SetCounterValue(const std::string& name, int value) {
  GetCounter(name, true)->value = value;
}

std::vector<std::string> AdCounterStatus::GetAllCounterNames() const {
  std::vector<std::string> names;
  for (const auto& counter : order_) names.push_back(counter->name);
  return names;
}

void AdCounterStatus::ResetAllSessionCounters() {
  for (const auto& counter : order_) {
    if (counter->sessionOnly) counter->value = 0;
  }
}

// Writes session counters as well as global ones, keyed by name. The ordered JSON type keeps
// creation order, so a reload restores it.
std::string AdCounterStatus::ToJson() const {
  Json counters = Json::object();
  for (const auto& counter : order_) {
    Json entry = Json::object();
    entry["name"] = counter->name;
    entry["value"] = counter->value;
    entry["sessionOnly"] = counter->sessionOnly;
    counters[counter->name] = std::move(entry);
  }
  Json json = Json::object();
  json["counters"] = std::move(counters);
  // The replace handler writes a substitute character for invalid UTF-8 in a name; the default
  // handler would throw and the whole set would go unsaved.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Empty text returns none and leaves `error` alone. A document without "counters", or with null
// there, is valid and gives an empty set. One bad entry refuses the whole document, so a caller
// does not get half a set.
std::optional<AdCounterStatus> AdCounterStatus::FromJson(std::string_view text, std::string& error) {
  if (text.empty()) return std::nullopt;
  const std::optional<Json> json = json_members::Parse(text, error);
  if (!json) return std::nullopt;
  try {
    json_members::RequireObject(*json, "");
    AdCounterStatus status;
    const Json* counters = json_members::Find(*json, "counters");
    if (!counters || counters->is_null()) return status;
    json_members::RequireObject(*counters, "counters");
    for (const auto& [name, entry] : counters->items()) {
      const std::string path = "counters." + name;
      json_members::RequireObject(entry, path);
      // The key is the counter's identity; a differing "name" inside is not trusted.
      AdCounter& counter = status.Create(name, false);
      // Create has already set value 0 and global scope, and an absent member leaves those in
      // place: an entry of {} becomes a global counter at 0.
      json_members::Read(entry, "value", counter.value, path);
      json_members::Read(entry, "sessionOnly", counter.sessionOnly, path);
    }
    return status;
  } catch (const JsonShapeError& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::string AdCounterStatus::GetDebugString() const {
  std::string text;
  for (const auto& counter : order_) text += counter->ToString() + "\n";
  return text;
}

// The name must not exist yet: a second counter would take over the byName_ entry while the first
// stayed in order_ and was still stored. Callers look it up first or, in FromJson, rely on object
// keys being unique.
AdCounterStatus::AdCounter& AdCounterStatus::Create(const std::string& name, bool sessionOnly) {
  auto counter = std::make_unique<AdCounter>(AdCounter{name, 0, sessionOnly});
  AdCounter& created = *counter;
  // The raw pointer has to be taken before the move below empties `counter`; the counter itself
  // does not move.
  byName_[name] = counter.get();
  order_.push_back(std::move(counter));
  return created;
}

}  // namespace Vexlo::Ads::Internal
