/*
 * Checks what the notification manager sends to its Java plugin, using a bridge that records
 * calls. A call goes from TestManager through the installed JavaBridge to the recorder, and tests
 * compare either the full call texts or the fields of the last scheduled object. The bridge must
 * be installed before the manager is used and is uninstalled before the engine is torn down.
 * Channels reach the manager through toCreate, which has to be filled before InitInternal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/bridge/notification_plugin_stand_in.h"
#include "platform/bridge/recording_java_bridge.h"
#include "services/notifications/notifications_base.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "tz_scope.h"

namespace {

using Vexlo::Notifications::Notification;
using Vexlo::Notifications::Internal::NotificationChannel;
using Vexlo::Notifications::Internal::NotificationsBase;
using Importance = NotificationChannel::ChannelImportance;

// Recorded static calls begin with this class name, so the expected texts are built from it.
constexpr const char* kPlugin = "com.corvantis.notifications.NotificationEnginePlugin";

// A manager with the channels a test gives it.
class TestManager : public NotificationsBase<TestManager> {
 public:
  std::vector<std::shared_ptr<NotificationChannel>> toCreate;

 protected:
  // Copies the shared pointers, so the test and the manager refer to the same channel objects.
  void InitChannels() override {
    for (auto& channel : toCreate) channels.push_back(channel);
  }
};

class NotificationModuleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bridge = std::make_shared<engine::RecordingJavaBridge>();
    // The recorder learns the fields of both data classes before any object of them can be
    // created.
    bridge->Declare(engine::kNotificationDataClass, engine::NotificationDataFields());
    bridge->Declare(engine::kNotificationChannelDataClass, engine::NotificationChannelDataFields());
    engine::JavaBridge::Install(bridge);
    manager = engine::GameObject::Create("Notifs")->AddComponent<TestManager>();
  }
  void TearDown() override {
    // The installed bridge is global. Left in place, it would go on receiving calls made after
    // this test.
    engine::JavaBridge::Install(nullptr);
    EngineTest::TearDown();
  }

  std::shared_ptr<NotificationChannel> Channel(const std::string& id, Importance importance,
                                               bool sound) {
    // Names, description and custom sound stay empty and vibration stays off unless a test sets
    // them, as channel "b" in the first test shows.
    auto channel = std::make_shared<NotificationChannel>(id);
    channel->importance = importance;
    channel->soundEnabled = sound;
    return channel;
  }

  // The NotifData object of the last "_scheduleNotification" call.
  const engine::JavaObject& LastScheduled() {
    // Searches from the newest call back, so a test that schedules in a loop sees the object of
    // its current round.
    for (auto it = bridge->Calls().rbegin(); it != bridge->Calls().rend(); ++it) {
      if (it->method == "_scheduleNotification") {
        // The data object is the call's first argument; std::get throws if the argument holds
        // another type.
        return *std::get<std::shared_ptr<engine::JavaObject>>(it->args[0]);
      }
    }
    ADD_FAILURE() << "nothing scheduled";
    // A reference has to be returned even when nothing was found. The static object outlives the
    // call, and ADD_FAILURE has marked the test failed without leaving the function.
    static engine::JavaObject none("none");
    return none;
  }

  std::shared_ptr<engine::RecordingJavaBridge> bridge;
  TestManager* manager = nullptr;
  testing_support::LogCapture log;
};

TEST_F(NotificationModuleTest, InitBindsThePluginAndCreatesEachChannelFieldByField) {
  auto high = Channel("a", Importance::High, true);
  high->displayName = "Shown";
  high->description = "Described";
  high->customSoundName = "ding";
  high->vibrationEnabled = true;
  // The first channel sets each field and the second leaves the optional ones empty, so both forms
  // are compared.
  manager->toCreate = {high, Channel("b", Importance::Min, false)};
  manager->InitInternal(false);
  const std::vector<std::string> expected = {
      std::string(kPlugin) + "._init(false)",
      "new com.corvantis.notifications.NotifChannelData",
      std::string(kPlugin) +
          "._createChannel(com.corvantis.notifications.NotifChannelData{id=\"a\", "
          "displayName=\"Shown\", description=\"Described\", importance=4, soundEnabled=true, "
          "customSound=\"ding\", vibrating=true})",
      "new com.corvantis.notifications.NotifChannelData",
      std::string(kPlugin) +
          "._createChannel(com.corvantis.notifications.NotifChannelData{id=\"b\", "
          "displayName=\"\", description=\"\", importance=1, soundEnabled=false, "
          "customSound=\"\", vibrating=false})",
  };
  // The whole list is compared, so order counts too: _init first, then for each channel its data
  // object followed by the call that passes it. High is sent as 4 and Min as 1.
  EXPECT_EQ(bridge->CallTexts(), expected);
  EXPECT_TRUE(log.Contains("[Notifs] InitInternal"));
}

TEST_F(NotificationModuleTest, SoundFollowsTheChannelOnlyAboveLowImportance) {
  // Two conditions must hold for sound: the channel has it enabled and its importance is above
  // Low. The last case meets only the second.
  const struct {
    Importance importance;
    bool channelSound;
    bool sent;
  } cases[] = {{Importance::Low, true, false},    {Importance::Min, true, false},
               {Importance::Default, true, true}, {Importance::High, true, true},
               {Importance::High, false, false}};
  for (const auto& c : cases) {
    // The notification carries its channel, so it can be scheduled without InitInternal having
    // created that channel.
    Notification notification(1, Channel("c", c.importance, c.channelSound));
    manager->SetNotification(notification);
    EXPECT_EQ(LastScheduled().GetAs<bool>("soundEnabled"), c.sent)
        << static_cast<int>(c.importance) << " " << c.channelSound;
  }
}

TEST_F(NotificationModuleTest, NotificationIsSentFieldByFieldWithItsChannel) {
  // Etc zone names have the sign reversed, so "-2" lies two hours ahead of UTC. A fixed zone keeps
  // the result independent of the machine's own.
  TzScope zone("Etc/GMT-2");  // UTC+2
  auto channel = Channel("ch", Importance::High, false);
  channel->vibrationEnabled = true;
  channel->customSoundName = "horn";
  Notification notification(7, channel);
  notification.timeToFire = LocalClock::FromLocalDate(2027, 6, 1, 17, 0, 0);
  notification.status = "S";
  notification.title = "T";
  notification.content = "C";
  ASSERT_TRUE(manager->SetNotification(notification));
  const engine::JavaObject& data = LastScheduled();
  std::vector<std::string> names;
  for (const auto& [name, value] : data.Fields()) names.push_back(name);
  const std::vector<std::string> order = {"id",      "millisToFire", "millisToRepeat",
                                          "status",  "title",        "content",
                                          "iconName", "channelId",   "clearPreviousNotifications",
                                          "vibration", "soundEnabled", "customSoundName"};
  // Pins both the set of fields and their order, so adding, dropping or moving one fails here.
  EXPECT_EQ(names, order);
  EXPECT_EQ(data.GetAs<int32_t>("id"), 7);
  // 17:00 at UTC+2 is 15:00 UTC.
  EXPECT_EQ(data.GetAs<int64_t>("millisToFire"), int64_t{1811862000} * 1000);
  // No repeat was set, which goes out as 0. Times are read as 64-bit values because present-day
  // Unix milliseconds do not fit in 32 bits.
  EXPECT_EQ(data.GetAs<int64_t>("millisToRepeat"), 0);
  EXPECT_EQ(data.GetAs<std::string>("channelId"), "ch");
  // The test never sets this flag, so the value checked is the default.
  EXPECT_EQ(data.GetAs<bool>("clearPreviousNotifications"), true);
  // Vibration and custom sound are taken from the channel, as the notification was given neither.
  EXPECT_EQ(data.GetAs<bool>("vibration"), true);
  EXPECT_EQ(data.GetAs<std::string>("customSoundName"), "horn");
  EXPECT_TRUE(log.Contains("[Notifs] Setting notification: 7 | S on channel: ch"));
}

TEST_F(NotificationModuleTest, NotificationWithoutChannelIsRefusedAndLogged) {
  Notification notification(3, nullptr);
  EXPECT_FALSE(manager->SetNotification(notification));
  // The refusal comes before anything reaches the bridge, so not even a data object has been
  // created.
  EXPECT_TRUE(bridge->Calls().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Notification 3 has no channel"));
}

TEST_F(NotificationModuleTest, RemovalsGoOneIdAtATimeOrAllAtOnce) {
  manager->Remove({4, 7});
  manager->RemoveAll(false);
  // Each id costs one _clear call, in the order given, while RemoveAll is a single call that
  // passes its flag on.
  const std::vector<std::string> expected = {std::string(kPlugin) + "._clear(4, true)",
                                             std::string(kPlugin) + "._clear(7, true)",
                                             std::string(kPlugin) + "._clearAll(false)"};
  EXPECT_EQ(bridge->CallTexts(), expected);
  EXPECT_TRUE(log.Contains("[Notifs] Removing id: 4"));
  // The log writes the flag capitalised, unlike the lower-case text of the recorded call.
  EXPECT_TRUE(log.Contains("[Notifs] Remove all, clearExisting: False"));
}

TEST_F(NotificationModuleTest, ChannelsAreFoundByExactId) {
  // Two channels share an id, and the lookup returns the first one added, here the one with High
  // importance.
  manager->toCreate = {Channel("main", Importance::High, false), Channel("main", Importance::Low, false)};
  manager->InitInternal(false);
  ASSERT_NE(manager->GetChannel("main"), nullptr);
  EXPECT_EQ(manager->GetChannel("main")->importance, Importance::High);
  // The comparison is case sensitive, and an id without a match gives null.
  EXPECT_EQ(manager->GetChannel("Main"), nullptr);
}

TEST_F(NotificationModuleTest, StartIdComesFromThePlugin) {
  // The prepared result is an int32_t, and both getters read it: one returns the number, the other
  // its decimal text.
  bridge->SetResult(kPlugin, "_getCurrNum", int32_t{12});
  EXPECT_EQ(manager->GetCurrentStartNotifId(), 12);
  EXPECT_EQ(manager->GetCurrentStartNotifIdString(), "12");
}

}  // namespace
