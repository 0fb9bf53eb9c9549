/*
 * Runs sequences of show and hide requests from two sources against the player HUD and checks the
 * reset button after each request. The button has to stay visible as long as at least one source
 * still wants it. A second test checks that the requests are remembered even when no button is
 * assigned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls_test_support.h"
#include "racing/hud/player_hud.h"

namespace controls_test {
namespace {

// One call to ToggleResetButton and the visibility expected right after it, not at the end of the
// sequence.
struct Request {
  bool enable;
  ResetSourceID source;
  bool shownAfter;
};

struct ResetCase {
  const char* name;
  std::vector<Request> requests;
};

constexpr ResetSourceID W = ResetSourceID::Watcher;
constexpr ResetSourceID T = ResetSourceID::Track;

TEST_F(ControlsTest, TheResetButtonShowsWhileEitherSourceAsks) {
  // Each source acts as a flag, not a counter. Two requests from Track are undone by one
  // withdrawal, and a withdrawal by a source that never asked leaves the other's request in force.
  // With both asking, the button stays until the second one withdraws, in either order.
  const ResetCase cases[] = {
      {"watcher alone", {{true, W, true}, {false, W, false}}},
      {"track alone", {{true, T, true}, {false, T, false}}},
      {"track withdraws first",
       {{true, W, true}, {true, T, true}, {false, T, true}, {false, W, false}}},
      {"watcher withdraws first",
       {{true, T, true}, {true, W, true}, {false, W, true}, {false, T, false}}},
      {"a source that never asked withdraws", {{true, W, true}, {false, T, true}, {false, W, false}}},
      {"asking twice needs one withdrawal", {{true, T, true}, {true, T, true}, {false, T, false}}},
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new HUD for each case, so no request carries over from the one before. The button starts
    // hidden, which makes the first request responsible for showing it.
    engine::GameObject* hudObject = engine::GameObject::Create("HUD");
    auto* hud = hudObject->AddComponent<PlayerHUD>();
    engine::GameObject* button = engine::GameObject::Create("ResetButton");
    button->SetActive(false);
    hud->resetButton.Reset(button);
    for (size_t i = 0; i < c.requests.size(); ++i) {
      const Request& r = c.requests[i];
      hud->ToggleResetButton(r.enable, r.source);
      EXPECT_EQ(button->ActiveSelf(), r.shownAfter) << "after request " << i;
    }
    engine::World::Get().Destroy(hudObject);
    engine::World::Get().Destroy(button);
  }
}

TEST_F(ControlsTest, AHudWithoutAResetButtonStillRecordsTheRequests) {
  auto* hud = engine::GameObject::Create("HUD")->AddComponent<PlayerHUD>();
  hud->ToggleResetButton(true, ResetSourceID::Track);
  hud->ToggleResetButton(true, ResetSourceID::Watcher);
  hud->ToggleResetButton(false, ResetSourceID::Track);
  // Track asked and then withdrew, Watcher only asked, so just the Watcher flag is left set.
  EXPECT_FALSE(hud->resettableByTrack);
  EXPECT_TRUE(hud->resettableByWatcher);
}

}  // namespace
}  // namespace controls_test
