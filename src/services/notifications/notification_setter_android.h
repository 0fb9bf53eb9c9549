#pragma once
#include "services/notifications/notification_setter.h"

namespace Vexlo::Notifications::Internal {

// The Android back end: every operation goes to the plug-in over the Java bridge.
class NotificationSetterAndroid final : public INotificationSetter {
 public:
  void Init(bool logsEnabled) override;
  int GetCurrentStartNotifId() override;
  std::string GetCurrentStartNotifIdString() override;
  void InitChannels(const ChannelList& channels) override;
  void SetNotification(const Notification& notification) override;
  void Remove(const std::vector<int>& ids) override;
  void RemoveAll(bool clearExisting) override;
};

}  // namespace Vexlo::Notifications::Internal
