/*
 * Turns notifications and channels into Java data objects and hands them to static methods of the
 * plug-in class. CreateChannel and Schedule build their object with Fill, field by field, and skip
 * the call when that yields null; the other methods pass plain values. Class, method and field
 * names are strings resolved at run time, so they must match the Java side exactly, which the C++
 * compiler cannot check.
 */
#include "services/notifications/notifications_android.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/bridge/java_class.h"
#include "services/notifications/fire_time.h"

namespace Vexlo::Notifications::Internal {
namespace {

constexpr const char* kPluginClass = "com.corvantis.notifications.NotificationEnginePlugin";
constexpr const char* kNotificationClass = "com.corvantis.notifications.NotifData";
constexpr const char* kChannelClass = "com.corvantis.notifications.NotifChannelData";

// Built on first use, not at program start, and then shared by the calls below.
const engine::JavaClass& Plugin() {
  static const engine::JavaClass plugin(kPluginClass);
  return plugin;
}

// A data object filled field by field in the given order; null when its class is missing.
std::shared_ptr<engine::JavaObject> Fill(
    const char* className,
    std::initializer_list<std::pair<const char*, engine::JavaValue>> fields) {
  std::shared_ptr<engine::JavaObject> object = engine::JavaBridge::Current().NewObject(className);
  if (!object) return nullptr;
  for (const auto& [name, value] : fields) object->Set(name, value);
  return object;
}

}  // namespace

void NotificationsAndroid::Init(bool logsEnabled) { Plugin().CallStatic("_init", {logsEnabled}); }

int NotificationsAndroid::GetCurrNum() {
  // A failed call and a true answer of zero look the same to the caller.
  return Plugin().CallStatic<int32_t>("_getCurrNum").value_or(0);
}

void NotificationsAndroid::CreateChannel(const NotificationChannel& channel) {
  // The importance goes over as its number, so High arrives as 4.
  auto data = Fill(kChannelClass, {{"id", channel.id},
                                   {"displayName", channel.displayName},
                                   {"description", channel.description},
                                   {"importance", static_cast<int32_t>(channel.importance)},
                                   {"soundEnabled", channel.soundEnabled},
                                   {"customSound", channel.customSoundName},
                                   {"vibrating", channel.vibrationEnabled}});
  if (data) Plugin().CallStatic("_createChannel", {data});
}

void NotificationsAndroid::Schedule(const Notification& notification,
                                    const NotificationChannel& channel) {
  // Milliseconds since 1970 are near 1.8 trillion, past the range of a 32-bit integer, so both
  // times are 64-bit while the id is cast to 32. Sound is sent as on only above Low importance:
  // soundEnabled with Low gives false.
  auto data = Fill(
      kNotificationClass,
      {{"id", static_cast<int32_t>(notification.id)},
       {"millisToFire", UnixMillisFromLocal(notification.timeToFire)},
       {"millisToRepeat", notification.millisToRepeat},
       {"status", notification.status},
       {"title", notification.title},
       {"content", notification.content},
       {"iconName", notification.iconName},
       {"channelId", channel.id},
       {"clearPreviousNotifications", notification.clearPreviousNotifications},
       {"vibration", channel.vibrationEnabled},
       {"soundEnabled", channel.soundEnabled && channel.DoesImportanceAllowSounds()},
       {"customSoundName", channel.customSoundName}});
  if (data) Plugin().CallStatic("_scheduleNotification", {data});
}

void NotificationsAndroid::Remove(int id) {
  Plugin().CallStatic("_clear", {static_cast<int32_t>(id), true});
}

void NotificationsAndroid::RemoveAll(bool clearExisting) {
  Plugin().CallStatic("_clearAll", {clearExisting});
}

}  // namespace Vexlo::Notifications::Internal
