/*
 * Checks that RaceSession::Current follows the newest session from construction on, and that an
 * older session ending later does not clear it.
 */
#include "racing/session/race_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "racing/session/test_race_session.h"
#include "support/engine_fixture.h"

namespace {

class RaceSessionTest : public testing_support::EngineTest {};

TEST_F(RaceSessionTest, ASessionIsCurrentFromItsConstructionUntilItsEnd) {
  EXPECT_EQ(RaceSession::Current(), nullptr) << "no race, no session";
  auto first = std::make_unique<TestRaceSession>();
  EXPECT_EQ(RaceSession::Current(), first.get());
  // The next scene's race controller is made before the old one is gone.
  auto next = std::make_unique<TestRaceSession>();
  EXPECT_EQ(RaceSession::Current(), next.get());
  first.reset();
  EXPECT_EQ(RaceSession::Current(), next.get()) << "the old session's end leaves the new one";
  next.reset();
  EXPECT_EQ(RaceSession::Current(), nullptr);
}

// The reset drops the current session while its object still lives. Its destructor then runs
// without being current, and must leave the empty state alone.
TEST_F(RaceSessionTest, AFreshStartForgetsASessionLeftBehind) {
  auto left = std::make_unique<TestRaceSession>();
  engine::GlobalState::ResetAll();
  EXPECT_EQ(RaceSession::Current(), nullptr);
  left.reset();
  EXPECT_EQ(RaceSession::Current(), nullptr);
}

}  // namespace
