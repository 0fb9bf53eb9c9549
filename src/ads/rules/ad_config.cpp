/*
 * Turns a JSON ad document into an AdConfig tree and back. Reading goes down from the document
 * through country groups and subconfigs to counters and conditions, handing along a path that
 * tells error messages where they are. A JsonShapeError at any depth ends the reading and FromJson
 * returns it as text with no config, whereas a counter without a name is only skipped. The Write
 * functions use the same member names as the reader, so a field added on one side has to be added
 * on the other.
 */
#include "ads/rules/ad_config.h"

#include "ads/rules/json_members.h"

namespace Vexlo::Ads::Internal {
namespace {

using json_members::Json;
using json_members::Nullable;
using json_members::Read;
using json_members::RequireObject;

// An empty path stands for the document root and gets no leading dot: "" and "id" give "id", while
// "countryGroups[0]" and "countries" give "countryGroups[0].countries".
std::string Member(const std::string& path, const char* name) {
  return path.empty() ? std::string(name) : path + "." + name;
}

// Indexes start at 0: path "countryGroups[0]", name "subconfigs" and index 2 give
// "countryGroups[0].subconfigs[2]".
std::string Item(const std::string& path, const char* name, size_t index) {
  return Member(path, name) + "[" + std::to_string(index) + "]";
}

// The objects of a list member; null or absent leave the list as it is (null empties it).
template <typename T, typename ReadOne>
void ReadList(const Json& object, const char* name, std::vector<T>& list, const std::string& path,
              ReadOne readOne) {
  const Json* member = json_members::Find(object, name);
  if (!member) return;
  // Clearing comes before the null test, so a null member ends as an empty list, while an absent
  // one has already returned with the list unchanged.
  list.clear();
  if (member->is_null()) return;
  if (!member->is_array()) throw JsonShapeError(Member(path, name) + ": expected a list");
  // `readOne` appends to the list itself, which lets it leave an item out. The index in the path
  // counts items in the document, not those kept.
  for (size_t i = 0; i < member->size(); ++i) readOne((*member)[i], Item(path, name, i), list);
}

// Holds only the caller's warnings list, which may be null, and no parsing state. Each method
// requires an object, then fills a default-constructed record and returns it.
struct Reader {
  std::vector<std::string>* warnings;

  // Both texts are kept as read; whether `counterName` matches a defined counter is not checked
  // here.
  AdConfig::SubConfigCondition Condition(const Json& json, const std::string& path) const {
    RequireObject(json, path);
    AdConfig::SubConfigCondition condition;
    Read(json, "counterName", condition.counterName, path);
    Read(json, "value", condition.value, path);
    Read(json, "condition", condition.condition, path);
    return condition;
  }

  AdConfig::Counter Counter(const Json& json, const std::string& path) const {
    RequireObject(json, path);
    AdConfig::Counter counter;
    Read(json, "enabled", counter.enabled, path);
    // Read through an optional, so a name without a value ends as empty text, the case SubConfig
    // filters out.
    std::optional<std::string> name;
    Read(json, "name", name, path);
    counter.name = name.value_or("");
    Read(json, "triggers", counter.triggers, path);
    Read(json, "firstCounter", counter.firstCounter, path);
    Read(json, "counter", counter.counter, path);
    Read(json, "resetOnShow", counter.resetOnShow, path);
    Read(json, "resetOnEntryShow", counter.resetOnEntryShow, path);
    Read(json, "sessionOnly", counter.sessionOnly, path);
    Read(json, "comparison", counter.comparison, path);
    Read(json, "decrementedByRewardedVideo", counter.decrementedByRewardedVideo, path);
    return counter;
  }

  AdConfig::SubConfig SubConfig(const Json& json, const std::string& path) const {
    RequireObject(json, path);
    AdConfig::SubConfig sub;
    ReadList(json, "requiredCounters", sub.requiredCounters, path,
             [this](const Json& item, const std::string& at, auto& list) {
               list.push_back(Condition(item, at));
             });
    Read(json, "entryEnabled", sub.entryEnabled, path);
    Read(json, "showTriggers", sub.showTriggers, path);
    ReadList(json, "counters", sub.counters, path,
             [this](const Json& item, const std::string& at, auto& list) {
               // The counter is read in full before its name is looked at, so a wrongly shaped
               // member rejects the whole document even when the counter has no name.
               AdConfig::Counter counter = Counter(item, at);
               // A counter needs its name: it is the counter's identity in the stored set.
               if (counter.name.empty()) {
                 if (warnings) warnings->push_back("Counter definition without a name skipped: " + at);
                 // Leaves the lambda for this item only. Of three counters whose second has no
                 // name, the first and third are kept and the warning's path ends in
                 // "counters[1]".
                 return;
               }
               list.push_back(std::move(counter));
             });
    return sub;
  }

  AdConfig::CountryGroup Group(const Json& json, const std::string& path) const {
    RequireObject(json, path);
    AdConfig::CountryGroup group;
    Read(json, "countries", group.countries, path);
    ReadList(json, "subconfigs", group.subconfigs, path,
             [this](const Json& item, const std::string& at, auto& list) {
               list.push_back(SubConfig(item, at));
             });
    // There are three cases: an absent member leaves the field as CountryGroup starts it, null
    // empties it, and an object replaces it.
    if (const Json* member = json_members::Find(json, "defaultConfig")) {
      if (member->is_null()) {
        group.defaultConfig.reset();
      } else {
        group.defaultConfig = SubConfig(*member, path + ".defaultConfig");
      }
    }
    return group;
  }

  AdConfig Document(const Json& json) const {
    // The empty path marks the root, so top-level members appear in errors by their bare names.
    RequireObject(json, "");
    AdConfig config;
    Read(json, "id", config.id, "");
    Read(json, "remoteConfigUrl", config.remoteConfigUrl, "");
    Read(json, "mediationSwitch", config.mediationSwitch, "");
    Read(json, "appVersionNoAds", config.appVersionNoAds, "");
    Read(json, "maxAdContentRating", config.maxAdContentRating, "");
    Read(json, "remoteTimeout", config.remoteTimeout, "");
    Read(json, "snrTimeout", config.snrTimeout, "");
    Read(json, "customPrefsTimeout", config.customPrefsTimeout, "");
    ReadList(json, "countryGroups", config.countryGroups, "",
             [this](const Json& item, const std::string& at, auto& list) {
               list.push_back(Group(item, at));
             });
    return config;
  }
};

// These must stand before WriteList: the call inside that template finds only overloads declared
// above it, because argument-dependent lookup does not search an unnamed namespace.
Json Write(const AdConfig::SubConfig& sub);
Json Write(const AdConfig::CountryGroup& group);

Json Write(const AdConfig::SubConfigCondition& condition) {
  Json json = Json::object();
  json["counterName"] = Nullable(condition.counterName);
  json["value"] = condition.value;
  json["condition"] = Nullable(condition.condition);
  return json;
}

Json Write(const AdConfig::Counter& counter) {
  Json json = Json::object();
  json["enabled"] = counter.enabled;
  // A plain string, unlike `comparison`, which can be unset and so goes through Nullable.
  json["name"] = counter.name;
  json["triggers"] = counter.triggers;
  json["firstCounter"] = counter.firstCounter;
  json["counter"] = counter.counter;
  json["resetOnShow"] = counter.resetOnShow;
  json["resetOnEntryShow"] = counter.resetOnEntryShow;
  json["sessionOnly"] = counter.sessionOnly;
  json["comparison"] = Nullable(counter.comparison);
  json["decrementedByRewardedVideo"] = counter.decrementedByRewardedVideo;
  return json;
}

template <typename T>
Json WriteList(const std::vector<T>& items) {
  // Starting from an array makes an empty list come out as [] and not as null, which a
  // default-made Json would give.
  Json list = Json::array();
  for (const T& item : items) list.push_back(Write(item));
  return list;
}

Json Write(const AdConfig::SubConfig& sub) {
  Json json = Json::object();
  json["requiredCounters"] = WriteList(sub.requiredCounters);
  json["entryEnabled"] = sub.entryEnabled;
  json["showTriggers"] = sub.showTriggers;
  json["counters"] = WriteList(sub.counters);
  return json;
}

Json Write(const AdConfig::CountryGroup& group) {
  Json json = Json::object();
  json["countries"] = group.countries;
  json["subconfigs"] = WriteList(group.subconfigs);
  // A group without a default is written with an explicit null, which Group reads back as no
  // default.
  json["defaultConfig"] = group.defaultConfig ? Write(*group.defaultConfig) : Json(nullptr);
  return json;
}

}  // namespace

// Joins the parts without separators. An unset text adds nothing, so with both unset only the
// number remains.
std::string AdConfig::SubConfigCondition::ToString() const {
  return counterName.value_or("") + condition.value_or("") + std::to_string(value);
}

// Text that does not parse gets its `error` from Parse, a wrong shape from the exception caught
// here; other exceptions reach the caller. Warnings are appended to what the list already holds,
// and those gathered before a shape error stay in it.
std::optional<AdConfig> AdConfig::FromJson(std::string_view text, std::string& error,
                                           std::vector<std::string>* warnings) {
  const std::optional<Json> json = json_members::Parse(text, error);
  if (!json) return std::nullopt;
  try {
    return Reader{warnings}.Document(*json);
  } catch (const JsonShapeError& e) {
    error = e.what();
    return std::nullopt;
  }
}

// Pretty output is indented by 4 spaces; otherwise -1 puts the document on one line. Members are
// written even when they hold their defaults, so the text shows the full set.
std::string AdConfig::ToJson(bool pretty) const {
  Json json = Json::object();
  json["id"] = Nullable(id);
  json["remoteConfigUrl"] = Nullable(remoteConfigUrl);
  json["mediationSwitch"] = Nullable(mediationSwitch);
  json["appVersionNoAds"] = appVersionNoAds;
  json["maxAdContentRating"] = Nullable(maxAdContentRating);
  json["remoteTimeout"] = remoteTimeout;
  json["snrTimeout"] = snrTimeout;
  json["customPrefsTimeout"] = customPrefsTimeout;
  json["countryGroups"] = WriteList(countryGroups);
  // Downloaded strings may hold any bytes; a stored copy must still be written.
  return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Vexlo::Ads::Internal
