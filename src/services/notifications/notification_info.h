/*
 * Wraps one notification by value, so the game's queue owns it while the channel stays shared.
 */
#pragma once
#include <memory>

#include "services/notifications/notification.h"

// One queued notification of the game.
struct NotificationInfo {
  NotificationInfo(int id, std::shared_ptr<const Vexlo::Notifications::Internal::NotificationChannel> channel)
      : notification(id, std::move(channel)) {}

  Vexlo::Notifications::Notification notification;
};
