/*
 * Passes each call of the notification setter interface to the static Android plug-in calls, and
 * turns lists into one call per channel or id. It keeps no state of its own.
 */
#include "services/notifications/notification_setter_android.h"

#include "services/notifications/notifications_android.h"

namespace Vexlo::Notifications::Internal {

void NotificationSetterAndroid::Init(bool logsEnabled) { NotificationsAndroid::Init(logsEnabled); }

int NotificationSetterAndroid::GetCurrentStartNotifId() { return NotificationsAndroid::GetCurrNum(); }

std::string NotificationSetterAndroid::GetCurrentStartNotifIdString() {
  return std::to_string(GetCurrentStartNotifId());
}

void NotificationSetterAndroid::InitChannels(const ChannelList& channels) {
  // Each pointer is dereferenced unchecked, so the list must hold no null.
  for (const auto& channel : channels) NotificationsAndroid::CreateChannel(*channel);
}

void NotificationSetterAndroid::SetNotification(const Notification& notification) {
  // NotificationsBase::SetNotification refuses a null channel before it gets here.
  NotificationsAndroid::Schedule(notification, *notification.channel);
}

void NotificationSetterAndroid::Remove(const std::vector<int>& ids) {
  for (int id : ids) NotificationsAndroid::Remove(id);
}

void NotificationSetterAndroid::RemoveAll(bool clearExisting) {
  NotificationsAndroid::RemoveAll(clearExisting);
}

}  // namespace Vexlo::Notifications::Internal
