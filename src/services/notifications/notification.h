#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/local_clock.h"
#include "services/notifications/notification_channel.h"

namespace Vexlo::Notifications {

// One local notification as the game hands it to the platform.
class Notification {
 public:
  Notification(int id, std::shared_ptr<const Internal::NotificationChannel> channel)
      : id(id), idString(std::to_string(id)), channel(std::move(channel)) {}

  int id;
  std::string idString;
  // On the local clock.
  Ticks timeToFire = 0;
  // 0 fires once.
  int64_t millisToRepeat = 0;
  std::string status;
  std::string title;
  std::string content;
  // Empty for the application's default icon.
  std::string iconName;
  bool clearPreviousNotifications = true;
  std::shared_ptr<const Internal::NotificationChannel> channel;
};

}  // namespace Vexlo::Notifications
