#include "services/rater/app_rater_controller.h"

#include "ads/parameters/parameter_manager.h"

#include "rater_fixture.h"
#include "services/rater/review_address.h"
#include "support/http/loopback_http_server.h"

namespace {

using rater_test::RaterTest;
using Vexlo::Rater::Controller::RaterSettingsSource;
using Vexlo::Rater::RaterShowResult;
using Vexlo::Rater::Controller::AppRaterController;
using Op = Vexlo::Rater::Controller::ConditionOperator;

// The game's side of the controller, with every answer switchable.
struct GameSide {
  bool rated = false;
  bool skipped = false;
  bool windowReady = true;
  int launches = 5;
  int launched = 0;

  void Register() {
    AppRaterController::SetRaterHasRatedFunc([this] { return rated; });
    AppRaterController::SetRaterHasSkippedTooMuchTimes([this] { return skipped; });
    AppRaterController::SetRaterWindowReadinessGetter([this] { return windowReady; });
    AppRaterController::SetRaterLaunchAction([this] { ++launched; });
    AppRaterController::SetCondition("apprater_cond_gamesession",
                                     std::function<int()>([this] { return launches; }),
                                     Op::GEqualThan);
  }
};

class ControllerTest : public RaterTest {
 protected:
  void Start() {
    game.Register();
    AppRaterController::Init();
  }
  RaterShowResult Check(const std::string& trigger = "show_apprater_1") {
    return AppRaterController::CanShowRaterForTrigger(trigger);
  }
  GameSide game;
};

// Every reason applies at once, then one less each row: each row's answer is the first reason in
// the check's order that still applies.
TEST_F(ControllerTest, ShowResultsComeInTheirOrder) {
  testing_support::LoopbackHttpServer server;
  server.Route("/hang", testing_support::HttpReply::NeverAnswer());
  const RaterShowResult order[] = {
      RaterShowResult::ConfigBeingDownloaded, RaterShowResult::AlreadyShown,
      RaterShowResult::IsNotEnabled,          RaterShowResult::InactiveTrigger,
      RaterShowResult::AlreadyRated,          RaterShowResult::SkippedTooManyTimes,
      RaterShowResult::WindowNotReady,        RaterShowResult::NoConnection,
      RaterShowResult::ConditionsNotSatisfied, RaterShowResult::Ok,
  };
  for (size_t first = 0; first < std::size(order); ++first) {
    SCOPED_TRACE(static_cast<int>(order[first]));
    auto applies = [&](RaterShowResult reason) {
      for (size_t i = first; i < std::size(order); ++i) {
        if (order[i] == reason) return reason != RaterShowResult::Ok;
      }
      return false;
    };
    AppRaterController::Reset();
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Feed(rater_test::BaseSettings());
    game = GameSide();
    SessionInfo::AddGameCount();
    Start();
    if (applies(RaterShowResult::AlreadyShown)) {
      ASSERT_TRUE(AppRaterController::ShowAppRater("show_apprater_1"));
    }
    // A second start-up with the changed settings; what was shown in this process stays shown.
    if (applies(RaterShowResult::ConfigBeingDownloaded) || applies(RaterShowResult::IsNotEnabled)) {
      if (applies(RaterShowResult::ConfigBeingDownloaded)) {
        Settings()["apprater_config_url"] = server.Url("/hang");
      }
      if (applies(RaterShowResult::IsNotEnabled)) Settings()["apprater_enabled"] = "false";
      AppRaterController::Init();
    }
    game.rated = applies(RaterShowResult::AlreadyRated);
    game.skipped = applies(RaterShowResult::SkippedTooManyTimes);
    game.windowReady = !applies(RaterShowResult::WindowNotReady);
    if (applies(RaterShowResult::NoConnection)) {
      engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    }
    if (applies(RaterShowResult::ConditionsNotSatisfied)) game.launches = 2;
    const std::string trigger = applies(RaterShowResult::InactiveTrigger) ? "show_apprater_2" : "show_apprater_1";
    EXPECT_EQ(Check(trigger), order[first]);
    engine::World::Get().Reset();
    engine::WebRequests::Shutdown();
  }
}

TEST_F(ControllerTest, ShowLaunchesOncePerProcess) {
  SessionInfo::AddGameCount();
  Start();
  EXPECT_TRUE(AppRaterController::ShowAppRater("show_apprater_1"));
  EXPECT_FALSE(AppRaterController::ShowAppRater("show_apprater_1"));
  EXPECT_EQ(game.launched, 1);
  EXPECT_EQ(Check(), RaterShowResult::AlreadyShown);
  EXPECT_TRUE(log.Contains("[AppRaterController] Launching rater"));
}

TEST_F(ControllerTest, EnabledOnlyForExactlyTrueOrYes) {
  const struct {
    const char* value;
    bool enabled;
  } cases[] = {{"true", true}, {"YES", true}, {"yes", false}, {"True", false}, {"1", false}};
  for (const auto& c : cases) {
    Settings()["apprater_enabled"] = c.value;
    AppRaterController::LoadInitialValues();
    EXPECT_EQ(AppRaterController::Enabled(), c.enabled) << c.value;
  }
}

TEST_F(ControllerTest, TheTriggerMustMatchExactly) {
  SessionInfo::AddGameCount();
  Start();
  EXPECT_EQ(Check("show_apprater_1"), RaterShowResult::Ok);
  EXPECT_EQ(Check("Show_apprater_1"), RaterShowResult::InactiveTrigger);
  EXPECT_EQ(Check("show_apprater_1 "), RaterShowResult::InactiveTrigger);
}

TEST_F(ControllerTest, OptionalSettingsFallBackToZero) {
  Settings()["apprater_not_now_never_show"] = "three";
  Settings()["apprater_kind"] = "2";
  Settings()["apprater_mail"] = "feedback@example.com";
  AppRaterController::LoadInitialValues();
  EXPECT_EQ(AppRaterController::MaxSkipsToDisable(), 0);
  EXPECT_EQ(AppRaterController::RaterWindowVariant(), 2);
  EXPECT_EQ(AppRaterController::RateRewardSoft(), 0);
  EXPECT_EQ(AppRaterController::RaterFeedbackMail(), "feedback@example.com");
  Settings().erase("apprater_mail");
  AppRaterController::LoadInitialValues();
  EXPECT_EQ(AppRaterController::RaterFeedbackMail(), "feedback@example.com");
}

// Unusable project settings must not stop the start-up: the prompt just stays off.
TEST_F(ControllerTest, UnusableProjectSettingsLeaveThePromptOffAndStartUpGoesOn) {
  const struct {
    const char* name;
    std::function<void(AppRaterController::Settings&)> spoil;
    const char* message;
  } cases[] = {
      {"required key missing", [](auto& s) { s.erase("apprater_link"); }, "apprater_link"},
      {"analytics without bar", [](auto& s) { s["apprater_analytics_1-3"] = "RaterLow"; },
       "RaterLow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppRaterController::Reset();
    log.Clear();
    AppRaterController::Settings settings = rater_test::BaseSettings();
    c.spoil(settings);
    Feed(settings);
    EXPECT_NO_THROW(Start());
    SessionInfo::AddGameCount();
    EXPECT_EQ(Check(), RaterShowResult::IsNotEnabled);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the rating prompt stays off"));
    EXPECT_TRUE(log.Contains(c.message));
  }
}

TEST_F(ControllerTest, AnEmptyRemoteAddressFailsAtOnceSoNothingWaitsForIt) {
  Start();
  EXPECT_EQ(AppRaterController::ConfigReceived(), false);
  EXPECT_TRUE(log.Contains("[AppRaterController] Remote config retrieval failed: Empty url"));
  EXPECT_NE(Check(), RaterShowResult::ConfigBeingDownloaded);
}

TEST_F(ControllerTest, ARatedPlayerCausesNoDownload) {
  testing_support::LoopbackHttpServer server;
  server.Route("/rater.json", testing_support::HttpReply::Text(rater_test::BaseDocument().dump()));
  Settings()["apprater_config_url"] = server.Url("/rater.json");
  game.rated = true;
  Start();
  Frames(30);
  EXPECT_EQ(server.RequestCount("/rater.json"), 0u);
  EXPECT_FALSE(AppRaterController::ConfigReceived().has_value());
  EXPECT_EQ(Check(), RaterShowResult::AlreadyRated);
}

// Documents that arrive whole but do not fit.
TEST_F(ControllerTest, ARejectedDocumentBringsTheProjectSettingsBack) {
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* logged;
  } cases[] = {
      {"missing counter", [](auto& d) { d.erase("apprater_cond_game_counter"); },
       "Exception during remote config set, reloading base values\n Message: No required key in "
       "new config: apprater_cond_game_counter"},
      {"empty trigger", [](auto& d) { d["apprater_trigger"] = ""; },
       "No value for required key in new config: apprater_trigger"},
      {"number value", [](auto& d) { d["apprater_cond_gamesession"] = 3; },
       "Invalid remote config format, reloading base values"},
      {"bad bar", [](auto& d) { d["apprater_analytics_4-5"] = "High"; },
       "Exception during remote config set"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json document = rater_test::BaseDocument();
    document["apprater_config_id"] = "remote";
    document["apprater_trigger"] = "show_apprater_2";
    c.spoil(document);
    AppRaterController::SetConfig(document.dump(), "remote");
    EXPECT_EQ(AppRaterController::ConfigValid(), false);
    EXPECT_EQ(AppRaterController::CurrentConfigName(), "base");
    EXPECT_EQ(Check("show_apprater_2"), RaterShowResult::InactiveTrigger);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
  }
}

TEST_F(ControllerTest, AFurtherConditionKeyBecomesRequiredForLaterDocuments) {
  Start();
  nlohmann::json document = rater_test::BaseDocument();
  document["apprater_cond_extra"] = "3";
  AppRaterController::SetConfig(document.dump(), "remote");
  ASSERT_EQ(AppRaterController::ConfigValid(), true);
  EXPECT_EQ(AppRaterController::RequiredKeys().back(), "apprater_cond_extra");
  // Unregistered, it does not change the check.
  SessionInfo::AddGameCount();
  EXPECT_EQ(Check(), RaterShowResult::Ok);
  document.erase("apprater_cond_extra");
  AppRaterController::SetConfig(document.dump(), "remote");
  EXPECT_EQ(AppRaterController::ConfigValid(), false);
  EXPECT_TRUE(log.Contains("No required key in new config: apprater_cond_extra"));
}

TEST_F(ControllerTest, ALongDocumentIsLoggedByItsFirstHundredCharacters) {
  Start();
  const std::string text(250, 'x');
  AppRaterController::SetConfig(text, "remote");
  EXPECT_TRUE(log.Contains("[AppRaterController] Setting config from: remote => " +
                           std::string(100, 'x') + "..."));
  EXPECT_FALSE(log.Contains(std::string(101, 'x')));
}

}  // namespace

namespace {

// Without a fed source the settings are the build's project parameters.
TEST_F(ControllerTest, TheProjectParametersAreTheSettingsOfTheBuild) {
  RaterSettingsSource::Feed(nullptr);
  ASSERT_NO_THROW(AppRaterController::LoadInitialValues());
  EXPECT_EQ(AppRaterController::CurrentConfigName(), "velmo_" + ParameterManager::Instance().PlatformName());
  EXPECT_TRUE(AppRaterController::Enabled());
  EXPECT_EQ(AppRaterController::MaxSkipsToDisable(), 3);
  EXPECT_TRUE(Vexlo::Rater::Standard::IsAllowedReviewAddress(AppRaterController::ReviewUrl()));
}

}  // namespace
