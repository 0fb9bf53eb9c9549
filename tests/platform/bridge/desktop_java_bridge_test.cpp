/*
 * Checks the desktop bridge that answers Java calls from registered C++ lambdas, found by class
 * name, method name and exact signature. The fixture registers an echo class and installs the
 * bridge as the current one; JavaClass and JavaBridge::Current() then go through it, while the
 * mismatch cases call the bridge directly to choose the result type. Failures come back as false,
 * nullopt or nullptr, and an unknown class or signature also leaves an error in the log. The last
 * test replaces the installed bridge with the unloaded one and must put a loaded one back.
 */
#include "platform/bridge/desktop_java_bridge.h"

#include <gtest/gtest.h>

#include "platform/bridge/java_class.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::DesktopJavaBridge;
using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaType;
using engine::JavaValue;
using testing_support::LogCapture;

// A registry with one class whose methods echo what they get, installed as the bridge in use.
class DesktopJavaBridgeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bridge_ = std::make_shared<DesktopJavaBridge>();
    // An entry gives the class name, its typed fields, and its methods as name, parameter types,
    // result type and body. The bodies read args with std::get and no check of their own, which
    // relies on the bridge turning away calls whose argument types differ from the declared ones.
    bridge_->Register(
        {"com.example.Echo",
         {{"count", JavaType::Int}, {"stamp", JavaType::Long}, {"name", JavaType::String}},
         {{"twice",
           {JavaType::Int},
           JavaType::Int,
           [](const auto& args) -> std::optional<JavaValue> {
             return 2 * std::get<int32_t>(args[0]);
           }},
          {"later",
           {JavaType::Long},
           JavaType::Long,
           [](const auto& args) -> std::optional<JavaValue> {
             return std::get<int64_t>(args[0]) + 1;
           }},
          {"greet",
           {JavaType::String, JavaType::Boolean},
           JavaType::String,
           [](const auto& args) -> std::optional<JavaValue> {
             return std::get<std::string>(args[0]) + (std::get<bool>(args[1]) ? "!" : ".");
           }},
          {"remember",
           {JavaType::Object},
           JavaType::Void,
           [this](const auto& args) -> std::optional<JavaValue> {
             // The count lives in the fixture, so a test can see that the body ran. A void method
             // reports success with an empty JavaValue; nullopt, as in the method fail, means that
             // the call failed.
             ++remembered_;
             return JavaValue{};
           }},
          {"fail", {}, JavaType::Void, [](const auto&) -> std::optional<JavaValue> {
             return std::nullopt;
           }}}});
    JavaBridge::Install(bridge_);
  }

  // The same object that is installed, kept under its own type so that tests can call it without
  // JavaClass.
  std::shared_ptr<DesktopJavaBridge> bridge_;
  int remembered_ = 0;
};

TEST_F(DesktopJavaBridgeTest, CallsStaticMethodsWithTypedArgumentsAndResults) {
  JavaClass echo("com.example.Echo");
  EXPECT_TRUE(echo.Exists());
  EXPECT_EQ(echo.CallStatic<int32_t>("twice", {21}), 42);
  // 2^40 does not fit in 32 bits, so a cut to int on the way in or out would change the result.
  EXPECT_EQ(echo.CallStatic<int64_t>("later", {int64_t{1} << 40}), (int64_t{1} << 40) + 1);
  EXPECT_EQ(echo.CallStatic<std::string>("greet", {"hi", true}), "hi!");
  // A null object is a valid argument for an Object parameter; the method still runs.
  EXPECT_TRUE(echo.CallStatic("remember", {std::shared_ptr<engine::JavaObject>()}));
  EXPECT_EQ(remembered_, 1);
}

// The name becomes part of the gtest case name, so it must be unique and use only letters, digits
// and underscores. The argument types and the result type together form the signature that is
// looked up.
struct MismatchCase {
  const char* name;
  const char* method;
  std::vector<JavaValue> args;
  JavaType result;
};

// Adds WithParamInterface to the existing fixture; TestWithParam would bring in testing::Test a
// second time.
class DesktopJavaBridgeMismatchTest : public DesktopJavaBridgeTest,
                                      public ::testing::WithParamInterface<MismatchCase> {};

// Java finds a method by its exact signature; a near miss is a missing method, not a conversion.
TEST_P(DesktopJavaBridgeMismatchTest, WrongSignatureFailsWithALogLine) {
  LogCapture log;
  const MismatchCase& c = GetParam();
  EXPECT_FALSE(bridge_->CallStatic("com.example.Echo", c.method, c.args, c.result).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[JavaBridge] No static method"));
}

// The result type counts in the lookup too: wrong_result passes the int that twice takes but asks
// for a long, and so finds no method.
INSTANTIATE_TEST_SUITE_P(
    Signatures, DesktopJavaBridgeMismatchTest,
    ::testing::Values(MismatchCase{"int_for_long", "later", {int32_t{1}}, JavaType::Long},
                      MismatchCase{"long_for_int", "twice", {int64_t{1}}, JavaType::Int},
                      MismatchCase{"bool_for_int", "twice", {true}, JavaType::Int},
                      MismatchCase{"missing_argument", "greet", {"hi"}, JavaType::String},
                      MismatchCase{"extra_argument", "twice", {1, 2}, JavaType::Int},
                      MismatchCase{"wrong_result", "twice", {1}, JavaType::Long},
                      MismatchCase{"result_of_void", "remember", {JavaValue{}}, JavaType::Int},
                      MismatchCase{"unknown_method", "thrice", {1}, JavaType::Int}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopJavaBridgeTest, MissingClassFailsWithALogLine) {
  LogCapture log;
  JavaClass missing("com.example.Missing");
  EXPECT_FALSE(missing.Exists());
  // Without a result type CallStatic reports failure as false; with one it gives nullopt.
  EXPECT_FALSE(missing.CallStatic("anything"));
  EXPECT_EQ(missing.CallStatic<int32_t>("anything"), std::nullopt);
  EXPECT_EQ(JavaBridge::Current().NewObject("com.example.Missing"), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "[JavaBridge] Class not found: com.example.Missing"));
}

TEST_F(DesktopJavaBridgeTest, JavaSideFailureIsAFailedCall) {
  // Class and method both exist here, so the false comes from the nullopt that the body returns.
  EXPECT_FALSE(JavaClass("com.example.Echo").CallStatic("fail"));
}

TEST_F(DesktopJavaBridgeTest, ObjectsStartAtJavaDefaultsAndTakeOnlyDeclaredFields) {
  LogCapture log;
  auto object = JavaBridge::Current().NewObject("com.example.Echo");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetAs<int32_t>("count"), 0);
  EXPECT_EQ(object->GetAs<int64_t>("stamp"), 0);
  // A String field starts as Java null, held as monostate, which is not the same as an empty
  // string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*object->Get("name")));

  EXPECT_TRUE(object->Set("count", 7));
  EXPECT_TRUE(object->Set("stamp", int64_t{1700000000000}));
  EXPECT_TRUE(object->Set("name", "seven"));
  EXPECT_TRUE(object->Set("name", JavaValue{}));
  // 5 is an int and stamp is a long, so the value is refused and the earlier one stays. This and
  // the undeclared colour make up the two errors counted below.
  EXPECT_FALSE(object->Set("stamp", 5));
  EXPECT_FALSE(object->Set("colour", "red"));
  EXPECT_EQ(object->GetAs<int32_t>("count"), 7);
  EXPECT_EQ(object->GetAs<int64_t>("stamp"), 1700000000000);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  // The L suffix marks a long, which tells it from the plain int of count.
  EXPECT_EQ(engine::DescribeJavaValue(object),
            "com.example.Echo{count=7, stamp=1700000000000L, name=null}");
}

TEST_F(DesktopJavaBridgeTest, TextLiteralIsAJavaString) {
  // A string literal decays to a pointer, and C++ ranks pointer to bool above a user-defined
  // conversion to std::string, so a plain overload choice could store true here.
  const JavaValue value = "text";
  EXPECT_TRUE(std::holds_alternative<std::string>(value));
}

TEST(JavaBridgeUnloaded, EveryCallFailsLikeAMissingClass) {
  LogCapture log;
  JavaBridge::Install(engine::UnloadedJavaBridge());
  EXPECT_FALSE(JavaBridge::Current().IsLoaded());
  JavaClass plugin("com.corvantis.localegetter.EnginePlugin");
  EXPECT_FALSE(plugin.Exists());
  EXPECT_EQ(plugin.CallStatic<std::string>("getCurrentLocaleString"), std::nullopt);
  EXPECT_EQ(JavaBridge::Current().NewObject("com.corvantis.notifications.NotifData"), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error,
                   "[JavaBridge] Class not found: com.corvantis.localegetter.EnginePlugin"));
  // Installing nullptr brings back a loaded bridge, so later tests do not inherit the unloaded
  // one.
  JavaBridge::Install(nullptr);
  EXPECT_TRUE(JavaBridge::Current().IsLoaded());
}

}  // namespace
