/*
 * Answers the notification plug-in's calls on a desktop by editing one JSON document and writing
 * it back to its file. Register hands the bridge a table of classes and methods whose lambdas
 * unpack the arguments and call the matching member. Members that change something check any
 * object passed, log the call, edit the cached document in place and then save the whole of it.
 * The document is read from disk once, so a change made to the file by something else is not seen
 * afterwards and is overwritten by the next save.
 */
#include "platform/bridge/notification_plugin_stand_in.h"

#include <algorithm>
#include <climits>

#include "platform/base/log.h"
#include "platform/bridge/notification_file.h"

namespace engine {
namespace {

constexpr const char* kTag = "[NotificationEnginePlugin] ";

// Anything held other than these four types, an object for one, becomes JSON null.
nlohmann::json ToJson(const JavaValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<int32_t>(&value)) return *number;
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

// The JSON keys are the object's field names unchanged. Upsert, Clear and Schedule look up "id"
// and "channelId" by those names, so they must agree with the field lists below.
nlohmann::json RecordOf(const JavaObject& object) {
  nlohmann::json record = nlohmann::json::object();
  for (const auto& [name, value] : object.Fields()) record[name] = ToJson(value);
  return record;
}

// Puts `record` in place of the entry with the same "id", or at the end.
void Upsert(nlohmann::json& list, nlohmann::json record) {
  // Ids compare as JSON values: 7 and "7" differ, while two null ids count as the same.
  auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& entry) {
    return entry["id"] == record["id"];
  });
  // A replaced entry keeps its place: storing id 2 again in a list of 1, 2, 3 leaves the order 1,
  // 2, 3.
  if (same != list.end()) {
    *same = std::move(record);
  } else {
    list.push_back(std::move(record));
  }
}

// The object passed for a data parameter, or null (logged) when it is null or of another class.
const JavaObject* Expect(const std::shared_ptr<JavaObject>& object, const char* className,
                         const char* method) {
  // The null test has to come first, since the class name is read through the pointer.
  if (!object || object->ClassName() != className) {
    Log::Error(Str(kTag, method, " needs a ", className, ", got ",
                   object ? object->ClassName() : std::string("null")));
    return nullptr;
  }
  return object.get();
}

// Needs at least one argument. Gives null both for a null object and for a value that is no
// object; Expect then logs either as "null".
std::shared_ptr<JavaObject> ObjectArg(const std::vector<JavaValue>& args) {
  const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&args[0]);
  return object ? *object : nullptr;
}

}  // namespace

// The id is text here but a number in a notification, whose channelId is what refers to this one.
std::vector<JavaField> NotificationChannelDataFields() {
  using T = JavaType;
  return {{"id", T::String},
          {"displayName", T::String},
          {"description", T::String},
          {"importance", T::Int},
          {"soundEnabled", T::Boolean},
          {"customSound", T::String},
          {"vibrating", T::Boolean}};
}

std::vector<JavaField> NotificationDataFields() {
  using T = JavaType;
  return {{"id", T::Int},
          {"millisToFire", T::Long},
          {"millisToRepeat", T::Long},
          {"status", T::String},
          {"title", T::String},
          {"content", T::String},
          {"iconName", T::String},
          {"channelId", T::String},
          {"clearPreviousNotifications", T::Boolean},
          {"vibration", T::Boolean},
          {"soundEnabled", T::Boolean},
          {"customSoundName", T::String}};
}

void NotificationPluginStandIn::Register(DesktopJavaBridge& bridge,
                                         std::shared_ptr<NotificationPluginStandIn> self) {
  using T = JavaType;
  // Turns a member's success into the bridge's answer: an empty JavaValue for a void method that
  // worked, nullopt for one that failed.
  auto done = [](bool ok) -> std::optional<JavaValue> {
    return ok ? std::optional<JavaValue>(JavaValue{}) : std::nullopt;
  };
  bridge.Register({kNotificationChannelDataClass, NotificationChannelDataFields(), {}});
  bridge.Register({kNotificationDataClass, NotificationDataFields(), {}});
  // Each lambda holds its own copy of the shared pointer. std::get throws when an argument holds
  // another type, so a method's listed parameter types and the types its lambda reads must change
  // together.
  bridge.Register(
      {kNotificationPluginClass,
       {},
       {{"_init",
         {T::Boolean},
         T::Void,
         [self, done](const auto& args) {
           self->Init(std::get<bool>(args[0]));
           return done(true);
         }},
        {"_getCurrNum",
         {},
         T::Int,
         [self](const auto&) -> std::optional<JavaValue> { return self->CurrentNumber(); }},
        {"_createChannel",
         {T::Object},
         T::Void,
         [self, done](const auto& args) { return done(self->CreateChannel(ObjectArg(args))); }},
        {"_scheduleNotification",
         {T::Object},
         T::Void,
         [self, done](const auto& args) { return done(self->Schedule(ObjectArg(args))); }},
        {"_clear",
         {T::Int, T::Boolean},
         T::Void,
         [self, done](const auto& args) {
           self->Clear(std::get<int32_t>(args[0]), std::get<bool>(args[1]));
           return done(true);
         }},
        {"_clearAll", {T::Boolean}, T::Void, [self, done](const auto& args) {
           self->ClearAll(std::get<bool>(args[0]));
           return done(true);
         }}}});
}

nlohmann::json& NotificationPluginStandIn::Document() {
  // The reference returned leads into the cached document, so edits made through it are what Save
  // writes.
  if (!document_) document_ = LoadNotificationFile(path_);
  return *document_;
}

void NotificationPluginStandIn::Save() { SaveNotificationFile(path_, Document()); }

void NotificationPluginStandIn::Init(bool logsEnabled) {
  Log::Info(Str(kTag, "_init(", logsEnabled ? "true" : "false", ") using ", path_));
  // Called for its side effect: the file is loaded now unless an earlier call has already done so.
  Document();
}

int32_t NotificationPluginStandIn::CurrentNumber() {
  // Reading does not advance the number; repeated calls give the same one until Schedule raises
  // it.
  const int32_t number = Document()["currentNum"].get<int32_t>();
  Log::Info(Str(kTag, "_getCurrNum() = ", number));
  return number;
}

bool NotificationPluginStandIn::CreateChannel(const std::shared_ptr<JavaObject>& channel) {
  const JavaObject* data = Expect(channel, kNotificationChannelDataClass, "_createChannel");
  if (!data) return false;
  Log::Info(Str(kTag, "_createChannel(", DescribeJavaValue(channel), ")"));
  Upsert(Document()["channels"], RecordOf(*data));
  Save();
  return true;
}

bool NotificationPluginStandIn::Schedule(const std::shared_ptr<JavaObject>& notification) {
  const JavaObject* data = Expect(notification, kNotificationDataClass, "_scheduleNotification");
  if (!data) return false;
  Log::Info(Str(kTag, "_scheduleNotification(", DescribeJavaValue(notification), ")"));
  nlohmann::json& document = Document();
  nlohmann::json record = RecordOf(*data);
  const auto& channels = document["channels"];
  const bool channelKnown = std::any_of(channels.begin(), channels.end(), [&](const auto& c) {
    return c["id"] == record["channelId"];
  });
  // An unknown channel only earns a warning; the notification is stored all the same.
  if (!channelKnown) {
    Log::Warning(Str(kTag, "Notification ", record["id"].dump(), " is on channel ",
                     record["channelId"].dump(), ", which was never created; a device drops it"));
  }
  // Read before the record is moved into the list below.
  const int64_t id = record["id"].get<int64_t>();
  // Added in 64 bits so that an id of INT_MAX does not overflow, then capped so that CurrentNumber
  // can return it as an int32_t. With currentNum at 3, id 5 raises it to 6, while id 1 leaves it
  // at 3.
  const int64_t next = std::min<int64_t>(id + 1, INT_MAX);
  document["currentNum"] = std::max(document["currentNum"].get<int64_t>(), next);
  Upsert(document["notifications"], std::move(record));
  Save();
  return true;
}

void NotificationPluginStandIn::Clear(int32_t id, bool clearShown) {
  Log::Info(Str(kTag, "_clear(", id, ", ", clearShown ? "true" : "false", ")"));
  // currentNum is left alone, so clearing the highest id does not make that number come up again.
  // An id that is not in the list removes nothing, yet the file is still written.
  nlohmann::json& list = Document()["notifications"];
  list.erase(std::remove_if(list.begin(), list.end(),
                            [id](const nlohmann::json& entry) { return entry["id"] == id; }),
             list.end());
  Save();
}

void NotificationPluginStandIn::ClearAll(bool clearShown) {
  Log::Info(Str(kTag, "_clearAll(", clearShown ? "true" : "false", ")"));
  // An empty array keeps the document's shape; channels and currentNum stay as they are.
  Document()["notifications"] = nlohmann::json::array();
  Save();
}

}  // namespace engine
