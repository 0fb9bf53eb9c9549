#include "services/rater/condition.h"

#include "rater_fixture.h"

namespace {

using rater_test::RaterTest;
using Vexlo::Rater::RaterShowResult;
using Vexlo::Rater::Controller::AppRaterController;
using Vexlo::Rater::Controller::Condition;
using Op = Vexlo::Rater::Controller::ConditionOperator;

TEST(ConditionTest, EveryOperatorComparesTheGameValueWithTheTarget) {
  const struct {
    Op op;
    int game, target;
    bool satisfied;
  } cases[] = {
      {Op::Equal, 3, 3, true},        {Op::Equal, 2, 3, false},
      {Op::NotEqual, 2, 3, true},     {Op::NotEqual, 3, 3, false},
      {Op::LessThan, 2, 3, true},     {Op::LessThan, 3, 3, false},
      {Op::LEqualThan, 3, 3, true},   {Op::LEqualThan, 4, 3, false},
      {Op::GreaterThan, 4, 3, true},  {Op::GreaterThan, 3, 3, false},
      {Op::GEqualThan, 3, 3, true},   {Op::GEqualThan, 2, 3, false},
      {Op::GEqualThan, -1, -2, true},
  };
  for (const auto& c : cases) {
    Condition<int> condition([&] { return std::optional<int>(c.target); }, [&] { return c.game; },
                             c.op);
    EXPECT_EQ(condition.IsSatisfied(), c.satisfied)
        << static_cast<int>(c.op) << ": " << c.game << " vs " << c.target;
  }
}

TEST(ConditionTest, FlagsCountFalseBelowTrueAndTheOperatorCanChange) {
  bool game = false;
  Condition<bool> condition([] { return std::optional<bool>(true); }, [&] { return game; },
                            Op::GEqualThan);
  EXPECT_FALSE(condition.IsSatisfied());
  game = true;
  EXPECT_TRUE(condition.IsSatisfied());
  condition.SetComparisonOperator(Op::GreaterThan);
  EXPECT_FALSE(condition.IsSatisfied());
}

TEST(ConditionTest, NoTargetIsNeverSatisfied) {
  Condition<int> condition([] { return std::optional<int>(); }, [] { return 100; }, Op::NotEqual);
  EXPECT_FALSE(condition.IsSatisfied());
}

// Conditions registered with the controller read their targets from the settings in force.
class ControllerConditionTest : public RaterTest {
 protected:
  void SetUp() override {
    RaterTest::SetUp();
    Settings()["apprater_cond_game_counter"] = "0";
    AppRaterController::Init();
  }
  RaterShowResult Check() { return AppRaterController::CanShowRaterForTrigger("show_apprater_1"); }
};

TEST_F(ControllerConditionTest, LaunchCountAgainstItsTarget) {
  int launches = 2;
  AppRaterController::SetCondition("apprater_cond_gamesession", std::function<int()>([&] { return launches; }),
                                   Op::GEqualThan);
  EXPECT_EQ(Check(), RaterShowResult::ConditionsNotSatisfied);
  launches = 3;
  EXPECT_EQ(Check(), RaterShowResult::Ok);
}

TEST_F(ControllerConditionTest, ALaterSettingsDocumentMovesTheTarget) {
  AppRaterController::SetCondition("apprater_cond_gamesession", std::function<int()>([] { return 3; }),
                                   Op::GEqualThan);
  ASSERT_EQ(Check(), RaterShowResult::Ok);
  nlohmann::json document = rater_test::BaseDocument();
  document["apprater_cond_gamesession"] = "4";
  AppRaterController::SetConfig(document.dump(), "remote");
  EXPECT_EQ(Check(), RaterShowResult::ConditionsNotSatisfied);
}

TEST_F(ControllerConditionTest, ReplacingAConditionKeepsItsPlaceInTheTestOrder) {
  std::vector<std::string> asked;
  auto value = [&](const std::string& name, int result) {
    return std::function<int()>([&asked, name, result] {
      asked.push_back(name);
      return result;
    });
  };
  AppRaterController::SetCondition("apprater_cond_gamesession", value("first", 0), Op::GEqualThan);
  AppRaterController::SetCondition("apprater_cond_game_counter", value("second", 0), Op::GEqualThan);
  AppRaterController::SetCondition("apprater_cond_gamesession", value("replaced", 5), Op::GEqualThan);
  EXPECT_EQ(Check(), RaterShowResult::Ok);
  EXPECT_EQ(asked, (std::vector<std::string>{"replaced", "second"}));
}

TEST_F(ControllerConditionTest, MissingOrMistypedTargetIsNotSatisfiedAndLogged) {
  const struct {
    const char* name;
    const char* logged;
  } cases[] = {
      {"apprater_cond_unknown", "Key not found: apprater_cond_unknown"},
      {"apprater_cond_flag", "Condition apprater_cond_flag has no target of its type"},
      {"apprater_cond_word", "Condition apprater_cond_word has no target of its type"},
  };
  AppRaterController::Settings settings = rater_test::BaseSettings();
  settings["apprater_cond_game_counter"] = "0";
  settings["apprater_cond_flag"] = "true";
  settings["apprater_cond_word"] = "many";
  AppRaterController::LoadValues(settings);
  EXPECT_TRUE(log.Contains("Treating key: apprater_cond_word as string"));
  for (const auto& c : cases) {
    AppRaterController::Reset();
    Feed(settings);
    AppRaterController::Init();
    AppRaterController::SetCondition(c.name, std::function<int()>([] { return 10; }), Op::GEqualThan);
    EXPECT_EQ(Check(), RaterShowResult::ConditionsNotSatisfied) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

}  // namespace
