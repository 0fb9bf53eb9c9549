#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/notification.h"

namespace Vexlo::Notifications::Internal {

using ChannelList = std::vector<std::shared_ptr<const NotificationChannel>>;

// What a platform's notification service is asked to do.
class INotificationSetter {
 public:
  virtual ~INotificationSetter() = default;
  virtual void Init(bool logsEnabled) = 0;
  virtual int GetCurrentStartNotifId() = 0;
  virtual std::string GetCurrentStartNotifIdString() = 0;
  virtual void InitChannels(const ChannelList& channels) = 0;
  // The notification has a channel (the caller checks).
  virtual void SetNotification(const Notification& notification) = 0;
  virtual void Remove(const std::vector<int>& ids) = 0;
  virtual void RemoveAll(bool clearExisting) = 0;
};

}  // namespace Vexlo::Notifications::Internal
