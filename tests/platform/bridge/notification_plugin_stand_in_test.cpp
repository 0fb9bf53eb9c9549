/*
 * Drives the desktop notification plug-in through the Java bridge and checks the JSON file in
 * which it keeps channels, notifications and the next number. Helpers build the argument objects
 * field by field, the tests pass them to static methods by name, and the file is then read back
 * and compared. A restart is a new bridge over the same file, so whatever survives it has come
 * from disk. Other cases cover refused calls, damaged files that are kept under another name, and
 * a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/bridge/desktop_plugins.h"
#include "platform/bridge/java_class.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaObject;
using nlohmann::json;
using testing_support::LogCapture;

constexpr const char* kPlugin = "com.corvantis.notifications.NotificationEnginePlugin";

// A desktop bridge whose notification file lives in a folder of its own, driven the way the
// notifications module drives the device plug-in.
class NotificationStandInTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    file_ = (dir_ / "DesktopNotifications.json").string();
    // file_ has to be set by now, since Restart passes it to the new bridge.
    Restart();
  }

  // A new bridge, as at the next start of the game.
  void Restart() {
    engine::DesktopPluginSettings settings;
    settings.notificationsFile = file_;
    JavaBridge::Install(engine::CreateDesktopJavaBridge(settings));
  }

  // Sets each field that the channel class declares, so the first test can compare the whole JSON
  // object. The empty JavaValue stands for a Java null.
  static std::shared_ptr<JavaObject> Channel(const std::string& id) {
    auto channel = JavaBridge::Current().NewObject("com.corvantis.notifications.NotifChannelData");
    channel->Set("id", id);
    channel->Set("displayName", "Basic notifications");
    channel->Set("description", "All of the notifications");
    channel->Set("importance", 4);
    channel->Set("soundEnabled", false);
    channel->Set("customSound", engine::JavaValue{});
    channel->Set("vibrating", true);
    return channel;
  }

  static std::shared_ptr<JavaObject> Notification(int id, int64_t millisToFire,
                                                  const std::string& title) {
    auto data = JavaBridge::Current().NewObject("com.corvantis.notifications.NotifData");
    data->Set("id", id);
    data->Set("millisToFire", millisToFire);
    // The braces make this a Java long; a plain 0 would be an int, which Set refuses for a long
    // field.
    data->Set("millisToRepeat", int64_t{0});
    data->Set("status", "It's been a while");
    data->Set("title", title);
    data->Set("content", "You can race now!");
    data->Set("iconName", "");
    data->Set("channelId", "defaultChannel");
    data->Set("clearPreviousNotifications", true);
    data->Set("vibration", true);
    data->Set("soundEnabled", false);
    data->Set("customSoundName", engine::JavaValue{});
    return data;
  }

  // A missing or damaged file makes json::parse throw, which fails the test, so call this only
  // after the plug-in has written its file.
  json File() const {
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  std::vector<int> ScheduledIds() const {
    std::vector<int> ids;
    // The document is held in a local because the loop walks a reference into it; a temporary from
    // File() could be destroyed before the first pass.
    const json file = File();
    for (const json& entry : file["notifications"]) ids.push_back(entry["id"].get<int>());
    return ids;
  }

  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next plug-in call.
  void WriteFile(const std::string& text) const { std::ofstream(file_) << text; }

  // Must stay above dir_, which is initialised from it: members are built in the order of their
  // declaration.
  testing_support::TempDir folder_{"velmo-notif"};
  const fs::path dir_ = folder_.Path();
  std::string file_;
  // Built before SetUp installs a bridge and kept across Restart. That works because JavaClass
  // goes to whichever bridge is current at the time of the call.
  const JavaClass plugin_{kPlugin};
};

TEST_F(NotificationStandInTest, FileFollowsScheduleClearAndClearAll) {
  ASSERT_TRUE(plugin_.CallStatic("_init", {false}));
  ASSERT_TRUE(plugin_.CallStatic("_createChannel", {Channel("defaultChannel")}));
  ASSERT_TRUE(plugin_.CallStatic("_scheduleNotification",
                                 {Notification(0, 1700000000000, "Long time no see!")}));
  ASSERT_TRUE(plugin_.CallStatic("_scheduleNotification",
                                 {Notification(1, 1700604800000, "Long time no see!")}));
  ASSERT_TRUE(plugin_.CallStatic("_scheduleNotification",
                                 {Notification(4, 1700000500000, "Your car has been repaired")}));
  // Id 4 fires before id 1 yet comes last, so the file is not sorted by time of firing.
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{0, 1, 4}));

  const json channel = File()["channels"][0];
  // The comparison is by key and value, so the order of keys in the file does not matter. A null
  // customSound must be written as null; leaving out the key would fail.
  EXPECT_EQ(channel, json::parse(R"({"id":"defaultChannel","displayName":"Basic notifications",
      "description":"All of the notifications","importance":4,"soundEnabled":false,
      "customSound":null,"vibrating":true})"));
  const json repaired = File()["notifications"][2];
  EXPECT_EQ(repaired, json::parse(R"({"id":4,"millisToFire":1700000500000,"millisToRepeat":0,
      "status":"It's been a while","title":"Your car has been repaired",
      "content":"You can race now!","iconName":"","channelId":"defaultChannel",
      "clearPreviousNotifications":true,"vibration":true,"soundEnabled":false,
      "customSoundName":null})"));

  ASSERT_TRUE(plugin_.CallStatic("_clear", {1, true}));
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{0, 4}));
  // Clearing an id that is not scheduled still succeeds and leaves the list as it was.
  ASSERT_TRUE(plugin_.CallStatic("_clear", {99, true}));
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{0, 4}));

  ASSERT_TRUE(plugin_.CallStatic("_clearAll", {true}));
  EXPECT_EQ(ScheduledIds(), std::vector<int>{});
  EXPECT_EQ(File()["channels"].size(), 1u) << "clearing leaves the channels";
}

TEST_F(NotificationStandInTest, EveryCallIsLogged) {
  LogCapture log;
  plugin_.CallStatic("_init", {false});
  plugin_.CallStatic<int32_t>("_getCurrNum");
  plugin_.CallStatic("_createChannel", {Channel("defaultChannel")});
  plugin_.CallStatic("_scheduleNotification", {Notification(3, 5, "t")});
  plugin_.CallStatic("_clear", {3, true});
  plugin_.CallStatic("_clearAll", {false});
  // The two texts that stop at the open bracket belong to calls with an object argument, whose
  // description is left out of the match.
  for (const char* call : {"_init(false)", "_getCurrNum()", "_createChannel(",
                           "_scheduleNotification(", "_clear(3, true)", "_clearAll(false)"}) {
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, std::string("[NotificationEnginePlugin] ") + call))
        << call;
  }
}

TEST_F(NotificationStandInTest, SchedulingAnIdAgainReplacesIt) {
  plugin_.CallStatic("_createChannel", {Channel("defaultChannel")});
  plugin_.CallStatic("_scheduleNotification", {Notification(2, 100, "first")});
  plugin_.CallStatic("_scheduleNotification", {Notification(2, 200, "second")});
  ASSERT_EQ(ScheduledIds(), std::vector<int>{2});
  EXPECT_EQ(File()["notifications"][0]["title"], "second");
}

TEST_F(NotificationStandInTest, CurrentNumberIsOneAboveTheHighestIdAndSurvivesARestart) {
  EXPECT_EQ(plugin_.CallStatic<int32_t>("_getCurrNum"), 0);
  plugin_.CallStatic("_scheduleNotification", {Notification(6, 1, "a")});
  plugin_.CallStatic("_scheduleNotification", {Notification(2, 1, "b")});
  // The highest id, 6, gives 7; scheduling the lower id 2 afterwards does not pull the number
  // back.
  EXPECT_EQ(plugin_.CallStatic<int32_t>("_getCurrNum"), 7);
  // With the list emptied, the 7 below cannot be worked out from the notifications that remain, so
  // the file has to store the number by itself.
  plugin_.CallStatic("_clearAll", {true});
  Restart();
  EXPECT_EQ(plugin_.CallStatic<int32_t>("_getCurrNum"), 7);
}

TEST_F(NotificationStandInTest, ScheduledNotificationsSurviveARestart) {
  plugin_.CallStatic("_createChannel", {Channel("defaultChannel")});
  plugin_.CallStatic("_scheduleNotification", {Notification(0, 1, "a")});
  Restart();
  // The new bridge must load the file before it writes; otherwise this call would leave only id 1.
  plugin_.CallStatic("_scheduleNotification", {Notification(1, 2, "b")});
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{0, 1}));
}

TEST_F(NotificationStandInTest, WrongOrMissingObjectIsAFailedCall) {
  LogCapture log;
  // A channel is an Object and so fits the signature; the plug-in's own check of the class refuses
  // it. The call of _clear with one argument fails earlier, as no method has that signature.
  EXPECT_FALSE(plugin_.CallStatic("_scheduleNotification", {Channel("defaultChannel")}));
  EXPECT_FALSE(plugin_.CallStatic("_createChannel", {std::shared_ptr<JavaObject>()}));
  EXPECT_FALSE(plugin_.CallStatic("_clear", {3}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "_scheduleNotification needs a com.corvantis.notifications.NotifData"));
  EXPECT_FALSE(fs::exists(file_)) << "nothing was changed, so nothing was written";
}

TEST_F(NotificationStandInTest, NotificationOnAnUnknownChannelIsKeptWithAWarning) {
  LogCapture log;
  // The helper names defaultChannel, which no call has created in this test.
  EXPECT_TRUE(plugin_.CallStatic("_scheduleNotification", {Notification(1, 1, "a")}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "which was never created"));
  EXPECT_EQ(ScheduledIds(), std::vector<int>{1});
}

// The text is a C string, so a case cannot contain a zero byte.
struct BadFileCase {
  const char* name;
  const char* text;
};

class NotificationBadFileTest : public NotificationStandInTest,
                                public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(NotificationBadFileTest, BadFileIsKeptAsideAndTheStandInStartsEmpty) {
  // The file is written after SetUp has installed the bridge, and its error must land in the
  // capture made below. The plug-in therefore has to read the file at its first call and not when
  // the bridge is created.
  WriteFile(GetParam().text);
  LogCapture log;
  EXPECT_EQ(plugin_.CallStatic<int32_t>("_getCurrNum"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is unreadable"));
  std::ifstream kept(file_ + ".corrupt");
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), GetParam().text);

  // The plug-in must stay usable after a bad file: this call writes a new, valid file under the
  // usual name.
  plugin_.CallStatic("_scheduleNotification", {Notification(5, 1, "fresh")});
  EXPECT_EQ(ScheduledIds(), std::vector<int>{5});
}

// The cases go from text that is not JSON, through JSON of the wrong shape, to single fields of
// the wrong type or range. In huge_number, 99999999999 is above 2147483647, the largest value that
// the int result of _getCurrNum can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, NotificationBadFileTest,
    ::testing::Values(
        BadFileCase{"not_json", "{\"currentNum\": 3, \"channels\": ["},
        BadFileCase{"binary", "\x01\x02\xff\xfe"}, BadFileCase{"array", "[]"},
        BadFileCase{"no_number", R"({"channels":[],"notifications":[]})"},
        BadFileCase{"negative_number", R"({"currentNum":-1,"channels":[],"notifications":[]})"},
        BadFileCase{"huge_number",
                    R"({"currentNum":99999999999,"channels":[],"notifications":[]})"},
        BadFileCase{"channels_not_list", R"({"currentNum":0,"channels":{},"notifications":[]})"},
        BadFileCase{"nested_field",
                    R"({"currentNum":0,"channels":[{"id":{"x":1}}],"notifications":[]})"},
        BadFileCase{"text_id", R"({"currentNum":0,"channels":[],"notifications":[{"id":"7"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationStandInTest, SecondBadFileDoesNotOverwriteTheFirstOneKept) {
  WriteFile("first bad");
  // Any call that loads the file will do here; it moves the first bad text to the .corrupt name.
  plugin_.CallStatic("_clearAll", {true});
  WriteFile("second bad");
  // The new bridge loads the file afresh. By then the .corrupt name is taken, so the second bad
  // text goes to .corrupt.2.
  Restart();
  plugin_.CallStatic("_clearAll", {true});
  EXPECT_TRUE(fs::exists(file_ + ".corrupt"));
  EXPECT_TRUE(fs::exists(file_ + ".corrupt.2"));
}

TEST_F(NotificationStandInTest, UnwritableFolderIsLoggedNotFatal) {
  LogCapture log;
  engine::DesktopPluginSettings settings;
  // Makes file_ a regular file, so that no path below it can be created. This also holds for a
  // user such as root, whom folder permissions would not stop.
  WriteFile("");
  settings.notificationsFile = file_ + "/inside-a-file.json";
  JavaBridge::Install(engine::CreateDesktopJavaBridge(settings));
  // The call still reports success; the failed write shows up in the log.
  EXPECT_TRUE(plugin_.CallStatic("_clearAll", {true}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NotificationEnginePlugin] Cannot write"));
}

}  // namespace
