#pragma once
#include <string>

#include "data/local_clock.h"

// Where the game queues its local notifications (fire time in local-clock ticks). The
// notifications module installs itself here; until it does, notifications are only logged.
class LocalNotificationSink {
 public:
  virtual ~LocalNotificationSink() = default;
  virtual void CreateNotification(Ticks fireTime, const std::string& title,
                                  const std::string& message) = 0;
  // The come-back reminders, queued once per installation; the player just started a timer.
  virtual void AskForNotifs() {}

  static LocalNotificationSink& Current();
  // nullptr goes back to the logging default. The sink must outlive its installation.
  static void Install(LocalNotificationSink* sink);
};
