#pragma once
#include <vector>

#include "services/notifications/notification.h"
#include "services/notifications/notification_channel.h"

namespace Vexlo::Notifications::Internal {

// The calls into the maker's Android notification plug-in through the Java bridge. A failed call
// is logged by the bridge and goes no further.
class NotificationsAndroid {
 public:
  static void Init(bool logsEnabled);
  // 0 when the plug-in does not answer.
  static int GetCurrNum();
  static void CreateChannel(const NotificationChannel& channel);
  static void Schedule(const Notification& notification, const NotificationChannel& channel);
  static void Remove(int id);
  static void RemoveAll(bool clearExisting);
};

}  // namespace Vexlo::Notifications::Internal
