/*
 * Checks the fake bridge that lets tests see which Java calls were made. Static calls and object
 * creations reach it through JavaClass and JavaBridge::Current(); it records them in order and
 * answers with a scripted result or a default, and the tests read the record as text or as typed
 * values. A class takes any field until it is declared, after which names and types are checked,
 * and it can also be marked as missing. The fixture installs a new fake for each test, so neither
 * records nor scripts carry over.
 */
#include "platform/bridge/recording_java_bridge.h"

#include <gtest/gtest.h>

#include "platform/bridge/java_class.h"
#include "platform/bridge/notification_plugin_stand_in.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaValue;
using engine::RecordingJavaBridge;

class RecordingJavaBridgeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fake_ = std::make_shared<RecordingJavaBridge>();
    JavaBridge::Install(fake_);
  }

  // The same object that is installed, held under its own type so that tests can script it and
  // read its record.
  std::shared_ptr<RecordingJavaBridge> fake_;
};

TEST_F(RecordingJavaBridgeTest, RecordsCallsInOrderWithArgumentsAndObjectFields) {
  const JavaClass plugin("com.corvantis.notifications.NotificationEnginePlugin");
  plugin.CallStatic("_init", {false});
  auto channel = JavaBridge::Current().NewObject("com.corvantis.notifications.NotifChannelData");
  ASSERT_NE(channel, nullptr);
  channel->Set("id", "defaultChannel");
  channel->Set("importance", 4);
  channel->Set("vibrating", true);
  plugin.CallStatic("_createChannel", {channel});
  plugin.CallStatic("_clear", {4, true});
  plugin.CallStatic("_clear", {7, true});
  plugin.CallStatic("_clearAll", {true});

  // Creating an object is recorded as a line of its own, but setting its fields is not. An object
  // argument is written out with the fields it had, and strings are put in quotes.
  EXPECT_EQ(fake_->CallTexts(),
            (std::vector<std::string>{
                "com.corvantis.notifications.NotificationEnginePlugin._init(false)",
                "new com.corvantis.notifications.NotifChannelData",
                "com.corvantis.notifications.NotificationEnginePlugin._createChannel("
                "com.corvantis.notifications.NotifChannelData{id=\"defaultChannel\", "
                "importance=4, vibrating=true})",
                "com.corvantis.notifications.NotificationEnginePlugin._clear(4, true)",
                "com.corvantis.notifications.NotificationEnginePlugin._clear(7, true)",
                "com.corvantis.notifications.NotificationEnginePlugin._clearAll(true)"}));
}

TEST_F(RecordingJavaBridgeTest, ObjectsAreRecordedAsTheyWereAtTheCall) {
  auto data = JavaBridge::Current().NewObject("com.corvantis.notifications.NotifData");
  data->Set("id", 1);
  data->Set("millisToFire", int64_t{1000});
  JavaClass("P").CallStatic("_scheduleNotification", {data});
  // Changes the object after the call. A record that merely shared the pointer would now show id
  // 2, so the bridge must keep a copy of its own.
  data->Set("id", 2);

  // The last record is still the call above, since Set on an object adds none.
  const engine::RecordedJavaCall& call = fake_->Calls().back();
  const auto& recorded = std::get<std::shared_ptr<engine::JavaObject>>(call.args[0]);
  EXPECT_EQ(recorded->GetAs<int32_t>("id"), 1);
  EXPECT_EQ(recorded->GetAs<int64_t>("millisToFire"), 1000);
  EXPECT_EQ(call.className, "P");
  EXPECT_EQ(call.method, "_scheduleNotification");
}

TEST_F(RecordingJavaBridgeTest, DeclaredClassChecksFieldsAsTheDeviceWould) {
  testing_support::LogCapture log;
  fake_->Declare(engine::kNotificationChannelDataClass, engine::NotificationChannelDataFields());
  auto channel = JavaBridge::Current().NewObject(engine::kNotificationChannelDataClass);
  EXPECT_TRUE(channel->Set("importance", 4));
  // The number is the same but a long does not fit an int field, so the 4 set before stays, as the
  // text below shows.
  EXPECT_FALSE(channel->Set("importance", int64_t{4}));
  // This name is a field of the notification class; the channel's own field is customSound.
  EXPECT_FALSE(channel->Set("customSoundName", "beep"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  JavaClass(engine::kNotificationPluginClass).CallStatic("_createChannel", {channel});
  // A declared class is written with all its fields, and those not set show their Java defaults:
  // null for text and false for booleans.
  EXPECT_EQ(fake_->Calls().back().Text(),
            "com.corvantis.notifications.NotificationEnginePlugin._createChannel("
            "com.corvantis.notifications.NotifChannelData{id=null, displayName=null, "
            "description=null, importance=4, soundEnabled=false, customSound=null, "
            "vibrating=false})");
}

TEST_F(RecordingJavaBridgeTest, AnswersScriptedResultsOrTheDefault) {
  // The script keeps the type of the value given: the literal is held as a string and 1203 as an
  // int, matching the types asked for below.
  fake_->SetResult("com.corvantis.localegetter.EnginePlugin", "getCurrentLocaleString", "de-AT");
  fake_->SetResult("com.corvantis.versioncodechecker.EnginePlugin", "getVersionCode", 1203);
  EXPECT_EQ(JavaClass("com.corvantis.localegetter.EnginePlugin")
                .CallStatic<std::string>("getCurrentLocaleString"),
            "de-AT");
  EXPECT_EQ(JavaClass("com.corvantis.versioncodechecker.EnginePlugin")
                .CallStatic<int32_t>("getVersionCode"),
            1203);
  // Without a script the answer is the zero value of the type asked for, so one method name can
  // give 0 here and false on the next line.
  EXPECT_EQ(JavaClass("X").CallStatic<int32_t>("unscripted"), 0);
  EXPECT_EQ(JavaClass("X").CallStatic<bool>("unscripted"), false);
}

TEST_F(RecordingJavaBridgeTest, ScriptedResultOfAnotherTypeFails) {
  testing_support::LogCapture log;
  fake_->SetResult("X", "number", 5);
  // A script fixes the result type, so asking for a string gets nullopt and an error, where an
  // unscripted method would have given a default.
  EXPECT_EQ(JavaClass("X").CallStatic<std::string>("number"), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "returns int, not String"));
}

TEST_F(RecordingJavaBridgeTest, MissingClassFailsButIsStillRecorded) {
  testing_support::LogCapture log;
  fake_->SetMissing("com.vx.hidenavigationbar.EnginePlugin");
  EXPECT_FALSE(JavaClass("com.vx.hidenavigationbar.EnginePlugin").CallStatic("hideNavigationBar"));
  EXPECT_EQ(JavaBridge::Current().NewObject("com.vx.hidenavigationbar.EnginePlugin"), nullptr);
  // The failed call and the failed creation both count, so a test can see that the code tried to
  // reach a missing class.
  EXPECT_EQ(fake_->Calls().size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Class not found"));
}

}  // namespace
