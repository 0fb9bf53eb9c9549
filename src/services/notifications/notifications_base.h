#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "services/notifications/notification_setter_android.h"

namespace Vexlo::Notifications::Internal {

// Base of a game's notification manager: owns the platform back end and the channels, which the
// game describes in InitChannels. T is the game's manager. Log lines carry the object's name.
template <typename T>
class NotificationsBase : public engine::Behaviour {
 public:
  // The first channel of that id (exact match), or none.
  std::shared_ptr<const NotificationChannel> GetChannel(const std::string& id) const {
    for (const auto& channel : channels) {
      if (channel->id == id) return channel;
    }
    return nullptr;
  }

  int GetCurrentStartNotifId() { return notifSetter->GetCurrentStartNotifId(); }
  std::string GetCurrentStartNotifIdString() { return notifSetter->GetCurrentStartNotifIdString(); }

  void InitInternal(bool enableLogs) {
    engine::Log::Info(Tag() + "InitInternal");
    notifSetter->Init(enableLogs);
    InitChannels();
    notifSetter->InitChannels(channels);
  }

  // A notification without a channel cannot be posted anywhere: refused with a log line.
  bool SetNotification(const Notification& notification) {
    if (!notification.channel) {
      engine::Log::Error(engine::Str(Tag(), "Notification ", notification.id,
                                     " has no channel; not scheduled"));
      return false;
    }
    engine::Log::Info(engine::Str(Tag(), "Setting notification: ", notification.id, " | ",
                                  notification.status, " on channel: ", notification.channel->id));
    notifSetter->SetNotification(notification);
    return true;
  }

  void Remove(const std::vector<int>& ids) {
    for (int id : ids) engine::Log::Info(engine::Str(Tag(), "Removing id: ", id));
    notifSetter->Remove(ids);
  }

  void RemoveAll(bool clearExisting) {
    engine::Log::Info(
        engine::Str(Tag(), "Remove all, clearExisting: ", clearExisting ? "True" : "False"));
    notifSetter->RemoveAll(clearExisting);
  }

  std::string Tag() const {
    return "[" + (HasOwner() ? gameObject().Name() : std::string()) + "] ";
  }


 protected:
  virtual void InitChannels() = 0;

  ChannelList channels;

 private:
  std::unique_ptr<INotificationSetter> notifSetter = std::make_unique<NotificationSetterAndroid>();
};

}  // namespace Vexlo::Notifications::Internal
