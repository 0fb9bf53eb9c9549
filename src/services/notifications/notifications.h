#pragma once
#include <map>
#include <string>

#include "data/notification_sink.h"
#include "platform/events/event.h"
#include "platform/scene/ref.h"
#include "services/notifications/notification_info.h"
#include "services/notifications/notifications_base.h"

// The game's local notifications. Producers queue while the game is in front; the queue goes to
// the platform when the application pauses or loses focus (once for both), and everything
// scheduled is cleared when it comes back. Quitting hands over nothing.
class Notifications final : public Vexlo::Notifications::Internal::NotificationsBase<Notifications>,
                            public LocalNotificationSink {
 public:
  static void DeclareType();
  static constexpr const char* DefaultChannelId = "defaultChannel";
  static constexpr const char* AndroidStatusString = "It's been a while";
  static constexpr const char* iOSAskedForNotifsPrefsKey = "iOSAskedForNotifs";
  static constexpr const char* ReminderTitle = "Long time no see!";
  static constexpr const char* ReminderContent = "Come back and race on awesome city tracks!";

  // The manager, made under the persistent anchor when there is none; none after quitting.
  static Notifications* Instance();

  // Raised just before the queue is handed to the platform, so that producers (the car
  // catalogue) queue what they have whichever of focus loss and pause comes first.
  engine::Event<> WillHandOver;

  // Once, from the late start-up: the plug-in and its channel, a clean slate (clears what an
  // earlier run left scheduled), the application-state handlers and the car catalogue's hook.
  void Init();

  // Queues a one-shot notification under the next id (also how the data layer reaches the queue).
  void CreateNotification(Ticks date, const std::string& title,
                          const std::string& message) override;
  // Under a given id; false (logged) when that id is already queued.
  bool CreateNotification(Ticks date, const std::string& title, const std::string& message, int id);

  // Queues the two come-back reminders once per installation.
  void AskForNotifs() override;
  bool AskedForNotifs() const;
  void SetAskedForNotifs(bool asked);

  // The queue and everything scheduled on the platform.
  void ClearAll();
  // Two come-back reminders at 17:00, seven and fourteen days from today.
  void SetReminderNotifs();

  void OnPause();
  void OnResume();
  void OnWillQuit();

  // The queue in hand-over order (ascending ids).
  const std::map<int, NotificationInfo>& Queue() const { return notificationsToPush; }
  bool NotifsSet() const { return notifsSet; }

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  void InitChannels() override;

 private:
  friend struct NotificationsReset;
  static inline bool willQuit = false;
  static inline engine::Ref<Notifications> instance;

  std::map<int, NotificationInfo> notificationsToPush;
  int currentNotifId = 0;
  bool notifsSet = false;
};
