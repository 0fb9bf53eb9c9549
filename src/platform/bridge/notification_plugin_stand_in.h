#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/desktop_java_bridge.h"

namespace engine {

inline constexpr const char* kNotificationPluginClass =
    "com.corvantis.notifications.NotificationEnginePlugin";
inline constexpr const char* kNotificationDataClass = "com.corvantis.notifications.NotifData";
inline constexpr const char* kNotificationChannelDataClass =
    "com.corvantis.notifications.NotifChannelData";

// The public fields of the two data classes, in declaration order.
std::vector<JavaField> NotificationDataFields();
std::vector<JavaField> NotificationChannelDataFields();

// The desktop stand-in of the notification plug-in: channels and scheduled notifications are kept
// in a JSON file (see notification_file.h) that each call edits, and every call is logged.
// Scheduling an id again replaces it, as on the device; "currentNum" is one above the highest id
// ever scheduled.
class NotificationPluginStandIn {
 public:
  explicit NotificationPluginStandIn(std::string path) : path_(std::move(path)) {}

  // Adds the plug-in class and its two data classes; the bridge keeps this object alive.
  static void Register(DesktopJavaBridge& bridge, std::shared_ptr<NotificationPluginStandIn> self);

  void Init(bool logsEnabled);
  int32_t CurrentNumber();
  bool CreateChannel(const std::shared_ptr<JavaObject>& channel);
  bool Schedule(const std::shared_ptr<JavaObject>& notification);
  void Clear(int32_t id, bool clearShown);
  void ClearAll(bool clearShown);

  const std::string& Path() const { return path_; }

 private:
  // The document, read from the file at the first call.
  nlohmann::json& Document();
  void Save();

  std::string path_;
  std::optional<nlohmann::json> document_;
};

}  // namespace engine
