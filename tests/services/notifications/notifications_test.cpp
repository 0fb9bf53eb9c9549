#include "services/notifications/notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/app/app_state_event_dispatcher.h"
#include "data/data_manager.h"
#include "platform/bridge/desktop_plugins.h"
#include "platform/bridge/notification_plugin_stand_in.h"
#include "platform/bridge/recording_java_bridge.h"
#include "platform/scene/world.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "tz_scope.h"

namespace {

constexpr const char* kPlugin = "com.corvantis.notifications.NotificationEnginePlugin";
constexpr Ticks kSecond = LocalClock::kTicksPerSecond;

// One notification as the plug-in received it.
struct Scheduled {
  int id;
  int64_t millisToFire;
  std::string title;
};

class NotificationsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
    LocalClock::SetSource([this] { return now; });
    bridge = std::make_shared<engine::RecordingJavaBridge>();
    bridge->Declare(engine::kNotificationDataClass, engine::NotificationDataFields());
    bridge->Declare(engine::kNotificationChannelDataClass, engine::NotificationChannelDataFields());
    engine::JavaBridge::Install(bridge);
    DataManager::Init();
    AppStateEventDispatcher::Create();
  }
  void TearDown() override {
    DataManager::Destroy();
    EngineTest::TearDown();
    engine::JavaBridge::Install(nullptr);
    LocalClock::SetSource(nullptr);
    engine::Store::Install(nullptr);
  }

  Notifications& Started() {
    Notifications* notifications = Notifications::Instance();
    notifications->Init();
    bridge->Clear();
    return *notifications;
  }

  std::vector<Scheduled> ScheduledCalls() const {
    std::vector<Scheduled> out;
    for (const auto& call : bridge->Calls()) {
      if (call.method != "_scheduleNotification") continue;
      const auto& data = *std::get<std::shared_ptr<engine::JavaObject>>(call.args[0]);
      out.push_back({*data.GetAs<int32_t>("id"), *data.GetAs<int64_t>("millisToFire"),
                     *data.GetAs<std::string>("title")});
    }
    return out;
  }
  int CallCount(const std::string& text) const {
    int count = 0;
    for (const auto& call : bridge->CallTexts()) count += call == text;
    return count;
  }
  static void Broadcast(const std::string& step) {
    engine::World& world = engine::World::Get();
    if (step == "lose focus") world.BroadcastApplicationFocus(false);
    if (step == "pause") world.BroadcastApplicationPause(true);
    if (step == "resume") world.BroadcastApplicationPause(false);
    if (step == "regain focus") world.BroadcastApplicationFocus(true);
  }

  Ticks now = LocalClock::FromLocalDate(2027, 6, 1, 9, 30, 0);
  std::shared_ptr<engine::RecordingJavaBridge> bridge;
  testing_support::LogCapture log;
};

TEST_F(NotificationsTest, InitCreatesTheChannelAndClearsWhatAnEarlierRunLeft) {
  Notifications::Instance()->Init();
  const std::vector<std::string> expected = {
      std::string(kPlugin) + "._init(false)",
      "new com.corvantis.notifications.NotifChannelData",
      std::string(kPlugin) +
          "._createChannel(com.corvantis.notifications.NotifChannelData{id=\"defaultChannel\", "
          "displayName=\"Basic notifications\", description=\"All of the notifications\", "
          "importance=4, soundEnabled=false, customSound=\"\", vibrating=true})",
      std::string(kPlugin) + "._clearAll(true)",
  };
  EXPECT_EQ(bridge->CallTexts(), expected);
  EXPECT_EQ(Notifications::Instance()->gameObject().Name(), "Notifications");
  EXPECT_TRUE(log.Contains("[Notifications] Clearing all notifs"));
}

// Android loses focus before it pauses, and resumes before it regains focus; a desktop window may
// do either. Each order hands over once, car notices included, and clears once.
TEST_F(NotificationsTest, EitherOrderOfPauseAndFocusHandsOverOnceAndClearsOnce) {
  const struct {
    const char* name;
    std::vector<std::string> away;
    std::vector<std::string> back;
  } orders[] = {
      {"focus first", {"lose focus", "pause"}, {"resume", "regain focus"}},
      {"pause first", {"pause", "lose focus"}, {"regain focus", "resume"}},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    Notifications& notifications = Started();
    DataManager::Instance().carDataManager[0]->SetRepairDelay(300);
    for (int round = 0; round < 2; ++round) {
      bridge->Clear();
      for (const auto& step : order.away) Broadcast(step);
      const std::vector<Scheduled> scheduled = ScheduledCalls();
      ASSERT_EQ(scheduled.size(), 3u) << "round " << round;
      EXPECT_EQ(scheduled[0].title, "Long time no see!");
      EXPECT_EQ(scheduled[1].title, "Long time no see!");
      EXPECT_EQ(scheduled[2].title, "Your car has been repaired");
      // Ids never repeat within a run.
      EXPECT_EQ(scheduled[0].id, 3 * round);
      EXPECT_EQ(scheduled[2].id, 3 * round + 2);
      EXPECT_EQ(CallCount(std::string(kPlugin) + "._clearAll(true)"), 0);
      for (const auto& step : order.back) Broadcast(step);
      EXPECT_EQ(CallCount(std::string(kPlugin) + "._clearAll(true)"), 1);
      EXPECT_EQ(ScheduledCalls().size(), 3u);
      EXPECT_TRUE(notifications.Queue().empty());
    }
    DataManager::Destroy();
    engine::World::Get().Reset();
    DataManager::Init();
    AppStateEventDispatcher::Create();
  }
}

TEST_F(NotificationsTest, AFreshStartHandsOverTwoRemindersAtFiveOnDaysSevenAndFourteen) {
  TzScope zone("UTC");
  Started();
  Broadcast("pause");
  const std::vector<Scheduled> scheduled = ScheduledCalls();
  ASSERT_EQ(scheduled.size(), 2u);
  // 2027-06-08 and 2027-06-15, 17:00.
  EXPECT_EQ(scheduled[0].millisToFire, int64_t{1812474000} * 1000);
  EXPECT_EQ(scheduled[1].millisToFire, int64_t{1813078800} * 1000);
  EXPECT_TRUE(log.Contains("[Notifications] Setting notif on 2027-06-08 17:00:00 | Long time no see! "
                           "Come back and race on awesome city tracks!"));
}

// The reminders fire at 17:00 local time even when a daylight-saving change lies between now and
// then.
TEST_F(NotificationsTest, RemindersFireAtFiveLocalAcrossDaylightSavingChanges) {
  TzScope zone("Europe/Berlin");
  const struct {
    Ticks now;
    int64_t first, second;
  } cases[] = {
      // Winter now; the first in winter, the second after the spring change.
      {LocalClock::FromLocalDate(2027, 3, 20, 10, 0), 1806163200, 1806764400},
      // Summer now; both after the autumn change.
      {LocalClock::FromLocalDate(2027, 10, 25, 12, 0), 1825084800, 1825689600},
  };
  for (const auto& c : cases) {
    now = c.now;
    Notifications& notifications = Started();
    Broadcast("pause");
    const std::vector<Scheduled> scheduled = ScheduledCalls();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].millisToFire, c.first * 1000);
    EXPECT_EQ(scheduled[1].millisToFire, c.second * 1000);
    Broadcast("resume");
    EXPECT_FALSE(notifications.NotifsSet());
  }
}

TEST_F(NotificationsTest, AskForNotifsQueuesTwoRemindersOncePerInstallation) {
  Notifications& notifications = Started();
  notifications.AskForNotifs();
  notifications.AskForNotifs();
  EXPECT_EQ(engine::Store::Get().GetInt("iOSAskedForNotifs"), 1);
  Broadcast("pause");
  EXPECT_EQ(ScheduledCalls().size(), 4u);
  Broadcast("resume");

  // A later run: the stored flag holds.
  engine::World::Get().Reset();
  AppStateEventDispatcher::Create();
  Notifications& later = Started();
  later.AskForNotifs();
  EXPECT_TRUE(later.Queue().empty());
}

TEST_F(NotificationsTest, ResumeWithoutHandOverClearsNothing) {
  Started();
  Broadcast("resume");
  Broadcast("regain focus");
  EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(NotificationsTest, AQueuedIdIsRefused) {
  Notifications& notifications = Started();
  EXPECT_TRUE(notifications.CreateNotification(now, "A", "a", 5));
  EXPECT_FALSE(notifications.CreateNotification(now, "B", "b", 5));
  ASSERT_EQ(notifications.Queue().size(), 1u);
  EXPECT_EQ(notifications.Queue().at(5).notification.title, "A");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Notification id 5 is already queued"));
}

// The queue exists with the object: a producer that comes before the late start-up is queued.
TEST_F(NotificationsTest, CarNoticesReachTheQueueBeforeInit) {
  Notifications* notifications = Notifications::Instance();
  DataManager::Instance().carDataManager[0]->SetRepairDelay(300);
  DataManager::Instance().carDataManager.SetNotifs();
  ASSERT_EQ(notifications->Queue().size(), 1u);
  EXPECT_EQ(notifications->Queue().at(0).notification.timeToFire, now + 300 * kSecond);
}

TEST_F(NotificationsTest, QuitHandsOverNothingAndLaterHooksFindNoManager) {
  Notifications& notifications = Started();
  DataManager::Instance().carDataManager[0]->SetRepairDelay(300);
  engine::World::Get().BroadcastApplicationQuit();
  EXPECT_TRUE(ScheduledCalls().empty());
  EXPECT_EQ(Notifications::Instance(), nullptr);
  // The manager goes before the data root; the car catalogue's quit hook still runs safely.
  engine::World::Get().Destroy(&notifications.gameObject());
  engine::World::Get().ProcessDestroyed();
  DataManager::Instance().OnApplicationQuit();
  EXPECT_TRUE(log.Contains("No notifications module; dropped \"Your car has been repaired\""));
  EXPECT_TRUE(ScheduledCalls().empty());
}

// On the desktop the plug-in's stand-in keeps what is scheduled in a file, where a person or a
// test can look.
TEST_F(NotificationsTest, DesktopStandInShowsTheHandedOverNotificationsInItsFile) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velmo_notifs_" + std::to_string(getpid()) + ".json"))
          .string();
  std::filesystem::remove(path);
  engine::DesktopPluginSettings settings;
  settings.notificationsFile = path;
  engine::JavaBridge::Install(engine::CreateDesktopJavaBridge(settings));
  Notifications::Instance()->Init();
  Broadcast("lose focus");
  auto read = [&] {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  };
  nlohmann::json file = read();
  ASSERT_EQ(file["notifications"].size(), 2u);
  EXPECT_EQ(file["notifications"][0]["title"], "Long time no see!");
  EXPECT_EQ(file["notifications"][0]["channelId"], "defaultChannel");
  EXPECT_EQ(file["channels"][0]["id"], "defaultChannel");
  Broadcast("regain focus");
  EXPECT_TRUE(read()["notifications"].empty());
  std::filesystem::remove(path);
}

}  // namespace
