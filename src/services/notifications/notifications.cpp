/*
 * Keeps the game's queue of local notifications and schedules or clears it as the application
 * state changes. Producers fill the map through CreateNotification; OnPause adds the reminders,
 * lets WillHandOver listeners add theirs and schedules the lot, and OnResume clears both the queue
 * and the platform. The notifsSet flag makes a focus loss followed by a pause count once. Init has
 * to run first, because it creates the channel that queued notifications point to and connects the
 * state events.
 */
#include "services/notifications/notifications.h"

#include <ctime>

#include "core/app/app_state_event_dispatcher.h"
#include "core/extensions/creation_helper.h"
#include "core/extensions/persistent_anchor.h"
#include "data/data_manager.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/store/key_value_store.h"

namespace {

using Vexlo::Notifications::Internal::NotificationChannel;

constexpr Ticks kTicksPerDay = 86400 * LocalClock::kTicksPerSecond;
constexpr Ticks kUnixEpochTicks = 621355968000000000;

// "2027-03-27 17:00:00", the local date and time of the ticks.
std::string DateText(Ticks ticks) {
  const time_t wall =
      static_cast<time_t>((ticks - kUnixEpochTicks) / LocalClock::kTicksPerSecond);
  std::tm fields{};
  // The ticks already hold local time, so gmtime_r is used: localtime_r would add the UTC offset a
  // second time.
  gmtime_r(&wall, &fields);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &fields);
  return text;
}

}  // namespace

// Stands outside the unnamed namespace because the friend declaration in the class names this
// global struct.
struct NotificationsReset {
  static void Run() { Notifications::willQuit = false; }
};

namespace {
const engine::GlobalState::SignUp reset(NotificationsReset::Run);
}  // namespace

Notifications* Notifications::Instance() {
  if (willQuit) return nullptr;
  if (!instance) {
    instance.Reset(CreationHelper::SpawnScriptInstance<Notifications>(PersistentAnchor::Get()));
  }
  return instance.Get();
}

void Notifications::OnCreate() { LocalNotificationSink::Install(this); }

void Notifications::OnDestroy() {
  // Whoever queues later (the car catalogue's quit hook) finds no manager, not a dead one.
  if (&LocalNotificationSink::Current() == this) LocalNotificationSink::Install(nullptr);
}

// InitInternal calls this before it passes the channels to the platform, so the list must be
// filled here.
void Notifications::InitChannels() {
  auto channel = std::make_shared<NotificationChannel>(DefaultChannelId);
  channel->displayName = "Basic notifications";
  channel->description = "All of the notifications";
  channel->importance = NotificationChannel::ChannelImportance::High;
  channel->vibrationEnabled = true;
  channel->soundEnabled = false;
  channels.push_back(std::move(channel));
}

void Notifications::Init() {
  InitInternal(false);
  notificationsToPush.clear();
  ClearAll();
  AppStateEventDispatcher::WillLoseFocus.Add(this, &Notifications::OnPause);
  AppStateEventDispatcher::WillRegainFocus.Add(this, &Notifications::OnResume);
  AppStateEventDispatcher::WillPause.Add(this, &Notifications::OnPause);
  AppStateEventDispatcher::WillResume.Add(this, &Notifications::OnResume);
  AppStateEventDispatcher::WillQuit.Add(this, &Notifications::OnWillQuit);
  // The car catalogue listens for as long as its data root lives.
  DataManager* data = &DataManager::Instance();
  // Only the address is used; the value is never read.
  static const char carNotices = 0;
  WillHandOver.Add(data, &carNotices, [data] { data->carDataManager.SetNotifs(); });
}

void Notifications::CreateNotification(Ticks date, const std::string& title,
                                       const std::string& message) {
  CreateNotification(date, title, message, currentNotifId++);
}

bool Notifications::CreateNotification(Ticks date, const std::string& title,
                                       const std::string& message, int id) {
  engine::Log::Info(Tag() + "Setting notif on " + DateText(date) + " | " + title + " " + message);
  if (notificationsToPush.contains(id)) {
    engine::Log::Error(engine::Str(Tag(), "Notification id ", id, " is already queued; \"", title,
                                   "\" is not added"));
    return false;
  }
  // Before Init there is no such channel; the entry is still queued, and SetNotification refuses
  // it at hand-over.
  NotificationInfo info(id, GetChannel(DefaultChannelId));
  Vexlo::Notifications::Notification& notification = info.notification;
  notification.iconName = "";
  notification.timeToFire = date;
  notification.status = AndroidStatusString;
  notification.title = title;
  notification.content = message;
  notificationsToPush.emplace(id, std::move(info));
  return true;
}

bool Notifications::AskedForNotifs() const {
  return engine::Store::Get().GetInt(iOSAskedForNotifsPrefsKey, 0) == 1;
}

void Notifications::SetAskedForNotifs(bool asked) {
  engine::Store::Get().SetInt(iOSAskedForNotifsPrefsKey, asked ? 1 : 0);
}

void Notifications::AskForNotifs() {
  if (AskedForNotifs()) return;
  SetAskedForNotifs(true);
  SetReminderNotifs();
}

void Notifications::ClearAll() {
  engine::Log::Info(Tag() + "Clearing all notifs");
  notificationsToPush.clear();
  RemoveAll(true);
}

void Notifications::SetReminderNotifs() {
  // Ticks count from a midnight, so the remainder by a day is the time of day. At 21:30 on 3 May
  // the sum is 21:30 on 10 May; cutting the remainder gives 00:00 and adding 17 hours gives 17:00
  // on 10 May, with the second reminder on 17 May.
  const Ticks inAWeek = LocalClock::AddSeconds(LocalClock::Now(), 7 * 86400);
  const Ticks first = inAWeek - inAWeek % kTicksPerDay + 17 * 3600 * LocalClock::kTicksPerSecond;
  CreateNotification(first, ReminderTitle, ReminderContent);
  CreateNotification(first + 7 * kTicksPerDay, ReminderTitle, ReminderContent);
}

void Notifications::OnPause() {
  if (notifsSet) return;
  SetReminderNotifs();
  // Listeners add to the map, so this has to finish before the loop walks it.
  WillHandOver.Raise();
  for (const auto& [id, info] : notificationsToPush) SetNotification(info.notification);
  notifsSet = true;
}

void Notifications::OnResume() {
  if (!notifsSet) return;
  // The queue still holds what was handed over; left in place, it would be scheduled again at the
  // next pause.
  ClearAll();
  notifsSet = false;
}

void Notifications::OnWillQuit() { willQuit = true; }

void Notifications::DeclareType() {
  engine::Reflect<Notifications>("Notifications").Base<engine::Behaviour>();
}
