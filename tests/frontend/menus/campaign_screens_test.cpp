/*
 * Tests the campaign panes one by one against prepared data: result rows and goal tiers, the
 * reward claim with and without an ad, mode and map cards, paid unlocks and the achievements
 * claim. Most tests change the shared game data or put a finished race into RaceData::current,
 * then load the menu or a pane and read its labels and objects. The data must be ready before that
 * load. Loading the menu scene replaces its panes, so they are looked up again afterwards, while
 * references to maps and modes last as long as the DataManager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/achievement_manager.h"
#include "data/chapter_data.h"
#include "data/data_manager.h"
#include "data/game_mode_data.h"
#include "data/map_data.h"
#include "data/player_data.h"
#include "data/race_data.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/achievements_pane.h"
#include "frontend/menus/game_mode_pane.h"
#include "frontend/menus/ingame_ads.h"
#include "frontend/menus/map_pane.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/results_pane.h"
#include "frontend/popups/popup.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/base/lifetime.h"

namespace menu_test {
namespace {

std::string Text(const engine::Ref<engine::TextMesh>& mesh) { return mesh ? mesh->text : "<none>"; }

// An ad policy whose answers the test sets, and which counts what it was asked.
class ScriptedAds : public IngameAds {
 public:
  // Off by default, so a test that sets nothing gets no ad and the claim runs at once.
  bool allow = false;
  // What TryShowIngame answers. False plays the case where an ad is allowed but does not come up.
  bool opens = true;
  int finished = 0;
  int shown = 0;
  bool CanShowIngame() override { return allow; }
  void GameFinished() override { ++finished; }
  bool TryShowIngame() override {
    ++shown;
    return opens;
  }
  // Fires the event by hand, which lets a test choose the moment of the dismissal, repeat it, or
  // send it after the menu has gone.
  void Dismiss() { engine::Fire(interstitialDismissed); }
};

class CampaignScreensTest : public MenuSceneTest {
 protected:
  void TearDown() override {
    // The policy installed by a test lives on that test's stack, so the pointer is cleared before
    // the scene is torn down.
    IngameAds::Install(nullptr);
    MenuSceneTest::TearDown();
  }

  // Asks the DataManager at every call, so it also gives the right chapter after the data has been
  // destroyed and built again.
  static ChapterData& Chapter() { return *DataManager::Instance().chapterDataManager[0]; }
  static GameModeData& Mode(const std::string& id) {
    for (const auto& mode : Chapter().gameModes) {
      if (mode->modeId == id) return *mode;
    }
    // The function has to return a reference, so an unknown id records a failure and hands back
    // the first mode. The test fails but can run on.
    ADD_FAILURE() << "no mode " << id;
    return *Chapter().gameModes[0];
  }
  // The index is not checked: it must lie within the maps of that mode.
  static MapData& Map(const std::string& mode, int index) { return *Mode(mode).maps[index]; }

  // Looked up at each call, since loading the menu creates a new results pane. A reference taken
  // before ReturnFromRace must not be used after it.
  ResultsPane& Results() const { return *dynamic_cast<ResultsPane*>(Menu().resultsPane.Get()); }

  // A finished race on `map`: racers as the map asks, results set by `fill`.
  static RaceData& FinishedRace(MapData& map, const std::function<void(RaceData&)>& fill) {
    // The car parameters are empty because these tests look at places, times and rewards, which
    // are written by `fill`. The race stays in the static current race, where the menu finds it
    // when its scene loads.
    RaceData::current = std::make_unique<RaceData>(&map, RacePlayerData("Player", CarParams{}));
    fill(*RaceData::current);
    RaceData::current->SetFinished();
    return *RaceData::current;
  }

  // The menu as it opens after a race: the results over the mode list.
  void ReturnFromRace() {
    LoadMenu();
    // LoadMenu has waited once for the first pane; this second wait lets the results finish
    // sliding in.
    Settle();
  }

  int LinesWith(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  void TapObject(engine::GameObject& object) {
    const engine::Vector3 p = MenuCamera().WorldToScreenPoint(object.transform().Position());
    TapAt(engine::Vector2(p.x, p.y));
    Settle();
  }

  template <typename T>
  static T* Find() {
    // Returns the first object found, or null when there is none. That is enough for popups, of
    // which these tests open one at a time.
    for (T* found : engine::World::Get().FindObjectsOfType<T>()) return found;
    return nullptr;
  }
};

// ---------------------------------------------------------------- results rows

struct RowsCase {
  const char* name;
  const char* mode;
  // Index into the maps of `mode`, as Map() takes it.
  int map;
  // Writes the results of the race before it is marked as finished.
  std::function<void(RaceData&)> fill;
  std::vector<std::string> third;  // per row; "" for a hidden row
  // Whether the congratulations object is expected to show.
  bool banner;
  // The heading of the third column, which changes with what the goal measures.
  const char* header;
};

TEST_F(CampaignScreensTest, ResultRowsShowEveryRaceTypeAndItsEdgeCases) {
  // Each case gives six expected texts because the pane has six rows. Times are written as minutes
  // and seconds, so 60.0 + 1 reads 01:01.00. The last case gives row 2 the id 17, which no racer
  // has, and leaves row 3 unwritten: both rows must be hidden.
  const std::vector<RowsCase> cases = {
      {"lap race won", "beginner", 0,
       [](RaceData& r) { for (int i = 0; i < 4; ++i) r.SetResult(i, i, 60.0f + i); },
       {"01:00.00", "01:01.00", "01:02.00", "01:03.00", "", ""}, true, "TIME"},
      {"lap race second", "beginner", 0,
       [](RaceData& r) { r.SetResult(1, 0, 60.0f); r.SetResult(0, 1, 61.0f); r.SetResult(2, 2, 62.0f);
                         // The fourth racer takes a place but has no time to show, so its row
                         // carries a word instead.
                         r.SetCancelled(3, 3); },
       {"01:00.00", "01:01.00", "01:02.00", "Cancelled!", "", ""}, false, "TIME"},
      {"destroyed racer", "beginner", 0,
       [](RaceData& r) { r.SetResult(0, 0, 60.0f); r.SetResult(1, 1, 61.0f); r.SetDestroyed(2, 2, 30.0f);
                         // Racer 2 went out after 30 seconds, less than either time above it, and
                         // still stays in the third row: rows follow the place written, not the
                         // time.
                         r.SetResult(3, 3, 63.0f); },
       {"01:00.00", "01:01.00", "Destroyed", "01:03.00", "", ""}, true, "TIME"},
      {"elimination", "standard", 2,
       [](RaceData& r) { for (int i = 0; i < r.RacerCount(); ++i) r.SetResult(i, i, 60.0f + i);
                         // The flag is set directly, on top of a result that already has a time.
                         // In an elimination race the rows below the winner read Eliminated
                         // despite their times, and the cancelled flag takes precedence over that.
                         r.racerResults[2].cancelled = true; },
       {"01:00.00", "Eliminated", "Cancelled!", "Eliminated", "", ""}, true, "TIME"},
      {"checkpoint run alone", "beginner", 1,
       [](RaceData& r) { for (int i = 0; i < r.RacerCount(); ++i) r.SetResult(i, i, 9 - i); },
       {"9", "", "", "", "", ""}, false, "Checkpoints"},
      {"duel", "beginner", 2,
       [](RaceData& r) { r.SetResult(0, 0, 50.0f); r.SetResult(1, 1, 52.5f); },
       {"00:50.00", "00:52.50", "", "", "", ""}, true, "TIME"},
      {"unset and unknown racers", "beginner", 0,
       [](RaceData& r) { r.SetResult(0, 0, 60.0f); r.SetResult(1, 1, 61.0f); r.racerResults[2].racerID = 17; },
       {"01:00.00", "01:01.00", "", "", "", ""}, true, "TIME"},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The race has to be finished before the menu loads, because the results are built from the
    // current race during that load.
    FinishedRace(Map(c.mode, c.map), c.fill);
    ReturnFromRace();
    ResultsPane& results = Results();
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Results);
    // Guards the loop below, which uses the same index for the rows and the expected texts.
    ASSERT_EQ(results.resultItems.size(), c.third.size());
    for (size_t row = 0; row < c.third.size(); ++row) {
      ResultsPaneItem& item = *results.resultItems[row];
      // An empty expected text stands for a hidden row, and the label of a hidden row is not
      // compared.
      EXPECT_EQ(item.gameObject().ActiveSelf(), !c.third[row].empty()) << "row " << row;
      if (!c.third[row].empty()) {
        EXPECT_EQ(Text(item.timeDisplay), c.third[row]) << "row " << row;
      }
    }
    EXPECT_EQ(results.congratsObject->ActiveSelf(), c.banner);
    EXPECT_EQ(Text(results.variableLabel), c.header);
    EXPECT_EQ(results.reward, RaceData::current->GetTotalReward());
  }
}

// The gold, silver and bronze labels take the values of steps 0, 1 and 2 of the goal. A goal with
// fewer steps must leave the remaining labels empty instead of reading past the end.
TEST_F(CampaignScreensTest, CheckpointTiersShowTheStepsTheGoalHas) {
  MapData& run = Map("beginner", 1);
  FinishedRace(run, [](RaceData& r) { for (int i = 0; i < r.RacerCount(); ++i) r.SetResult(i, i, 5); });
  ReturnFromRace();
  ResultsGoalTiers& tiers = *Results().goalTiers;
  ASSERT_TRUE(tiers.gameObject().ActiveSelf());
  EXPECT_EQ(Text(tiers.goldLabel), std::to_string(run.goal.steps[0].value));
  EXPECT_EQ(Text(tiers.silverLabel), std::to_string(run.goal.steps[1].value));
  EXPECT_EQ(Text(tiers.bronzeLabel), std::to_string(run.goal.steps[2].value));

  // `run` refers to the map in the shared data, so the shortened goal is still in place when the
  // menu scene is loaded again.
  run.goal.steps.resize(1);
  FinishedRace(run, [](RaceData& r) { for (int i = 0; i < r.RacerCount(); ++i) r.SetResult(i, i, 5); });
  ReturnFromRace();
  // The earlier `tiers` belonged to the previous menu scene, so the pane is looked up anew.
  ResultsGoalTiers& fewer = *Results().goalTiers;
  EXPECT_EQ(Text(fewer.goldLabel), std::to_string(run.goal.steps[0].value));
  EXPECT_EQ(Text(fewer.silverLabel), "");
  EXPECT_EQ(Text(fewer.bronzeLabel), "");
}

TEST_F(CampaignScreensTest, AResultWithoutAChosenChapterListsTheModesOfTheRacesOwnChapter) {
  // Clears the chosen chapter. The menu then has to find the chapter through the race's map, or
  // the mode list under the results would have nothing to show.
  DataManager::Instance().chapterDataManager.SetDefault(nullptr);
  MapData& map = Map("beginner", 0);
  FinishedRace(map, [](RaceData& r) { for (int i = 0; i < 4; ++i) r.SetResult(i, i, 60.0f + i); });
  ReturnFromRace();
  EXPECT_EQ(Menu().StackTypes(), (std::vector<PaneType>{PaneType::Main, PaneType::ChooseMode, PaneType::Results}));
  EXPECT_EQ(Menu().chosenChapter, &Chapter());
  EXPECT_EQ(Menu().gameModePane->parentChapter, &Chapter());
  // Checks that the list was really filled, not just given the right chapter.
  EXPECT_EQ(Menu().gameModePane->displays.size(), Chapter().gameModes.size());
}

// ---------------------------------------------------------------- the claim

struct ClaimCase {
  const char* name;
  // Whether the ad policy lets an ad appear when the player continues.
  bool allow;
  // Whether the ad then comes up. It matters just when `allow` is true.
  bool opens;
  // What the player and the ads do; the reward is counted after it.
  std::function<void(CampaignScreensTest&, ResultsPane&, ScriptedAds&)> act;
  bool claimedBeforeDismissal;
};

// Four orders of continue, back and dismissal, all with the same outcome: one claim in the log,
// the reward's gold added once, no handler left on the event, and the results pane closed.
TEST_F(CampaignScreensTest, TheRewardIsClaimedOnceWhateverArrivesAndInWhateverOrder) {
  const std::vector<ClaimCase> cases = {
      {"no interstitial, continue twice", false, true,
       [](CampaignScreensTest&, ResultsPane& pane, ScriptedAds&) { pane.ContinueAction(); pane.ContinueAction(); },
       true},
      {"interstitial, continue twice, dismissed twice", true, true,
       [](CampaignScreensTest&, ResultsPane& pane, ScriptedAds& ads) {
         // The first continue opens the ad and leaves the claim to its dismissal. The second must
         // neither claim early nor add another handler; the first dismissal then pays and the
         // second finds nothing to do.
         pane.ContinueAction();
         pane.ContinueAction();
         EXPECT_FALSE(pane.rewardsClaimed) << "the claim waits for the dismissal";
         ads.Dismiss();
         ads.Dismiss();
       },
       true},
      {"back key while the interstitial is up, then the dismissal", true, true,
       [](CampaignScreensTest& test, ResultsPane& pane, ScriptedAds& ads) {
         pane.ContinueAction();
         // Back is pressed while the claim is pending. It may neither lose the reward nor cause it
         // to be paid again by the dismissal that follows.
         test.PressBack();
         ads.Dismiss();
       },
       true},
      {"the interstitial does not open", true, false,
       [](CampaignScreensTest&, ResultsPane& pane, ScriptedAds& ads) {
         // The ad did not come up, so no dismissal can be relied on and the claim has to run
         // inside this call. The dismissal sent afterwards must not pay a second time.
         pane.ContinueAction();
         EXPECT_TRUE(pane.rewardsClaimed) << "no continue button that waits for nothing";
         ads.Dismiss();
       },
       true},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Profile and log start over for each case, so the single claim line counted below comes from
    // this case alone.
    PlayerData::Reset();
    log.Clear();
    ScriptedAds ads;
    ads.allow = c.allow;
    ads.opens = c.opens;
    // Installed before the menu loads, so that the results pane works with this policy from the
    // start.
    IngameAds::Install(&ads);
    FinishedRace(Map("beginner", 0), [](RaceData& r) { for (int i = 0; i < 4; ++i) r.SetResult(i, i, 60.0f + i); });
    ReturnFromRace();
    const Reward reward = Results().reward;
    // Read after the results are shown and before anything is pressed, so the difference below is
    // exactly what the claim paid.
    const int gold = PlayerData::Gold();
    c.act(*this, Results(), ads);
    // Gives the menu time to leave the results before the pane type is checked.
    Settle();
    EXPECT_EQ(LinesWith("[ResultPane] Reward claimed"), 1);
    EXPECT_EQ(PlayerData::Gold(), gold + reward.Gold());
    EXPECT_FALSE(ads.interstitialDismissed.HasSubscribers()) << "the dismissal handler is gone";
    EXPECT_NE(Menu().GetCurrentPaneType(), PaneType::Results);
    // `ads` ends with this pass of the loop, so the pointer to it is taken out first.
    IngameAds::Install(nullptr);
  }
}

// Leaves the menu while the claim still waits for the ad. The handler belongs to the results pane,
// and a late dismissal must not call into a pane whose scene has gone.
TEST_F(CampaignScreensTest, TheDismissalHandlerGoesWithTheMenuScene) {
  ScriptedAds ads;
  ads.allow = true;
  IngameAds::Install(&ads);
  FinishedRace(Map("beginner", 0), [](RaceData& r) { for (int i = 0; i < 4; ++i) r.SetResult(i, i, 60.0f + i); });
  ReturnFromRace();
  Results().ContinueAction();
  // Proves that a handler was waiting; without it the checks at the end would pass for nothing.
  EXPECT_TRUE(ads.interstitialDismissed.HasSubscribers());
  ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("EngineSmoke"));
  Frames(2);
  // Fired with the pane's scene gone. Nothing is claimed, and afterwards the event has no
  // subscriber.
  ads.Dismiss();
  EXPECT_FALSE(ads.interstitialDismissed.HasSubscribers());
  EXPECT_EQ(LinesWith("[ResultPane] Reward claimed"), 0);
}

// ---------------------------------------------------------------- mode cards

struct ModeCase {
  const char* name;
  const char* mode;
  // Changes the mode's unlock conditions before the pane is loaded with it.
  std::function<void(GameModeData&)> setUp;
  const char* lockText;  // nullptr: no lock
  const char* price;     // nullptr: the price group is hidden
  bool unlocks;
};

// Three modes stay locked and one meets its conditions. A locked card has exactly one lock overlay
// and shows a price; the other unlocks itself, plays its animation once and ends with neither.
TEST_F(CampaignScreensTest, ModeCardsShowTheirLocksPricesAndUnlockOnce) {
  // With levelToUnlock at 2 the lock reads "2". With the level condition at 0 and a completion of
  // 34 it reads "GET 34%". Price(500, 15) holds gold first and VIP second, and the card shows the
  // 15.
  const std::vector<ModeCase> cases = {
      {"locked by level", "classic", [](GameModeData&) {}, "2", "2000", false},
      {"locked by completion", "classic",
       [](GameModeData& m) { m.levelToUnlock = 0; m.previousCompletionToUnlock = 34; }, "GET 34%", "2000", false},
      {"priced in VIP and gold shows VIP", "standard", [](GameModeData& m) { m.costToUnlock = Price(500, 15); }, "6",
       "15", false},
      {"conditions met", "classic", [](GameModeData& m) { m.levelToUnlock = -1; m.previousCompletionToUnlock = 0; },
       nullptr, nullptr, true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the modes changed or unlocked by the previous case. The menu is loaded again right
    // after, so that its panes refer to the new data, and Mode() is asked after both.
    DataManager::Destroy();
    LoadMenu();
    log.Clear();
    GameModeData& mode = Mode(c.mode);
    c.setUp(mode);
    GameModePane& pane = *Menu().gameModePane;
    pane.Load(&Chapter(), true);
    GameModeDisplay* card = nullptr;
    for (const auto& d : pane.displays) {
      // Cards are matched by the address of their data, so the order of the list does not matter.
      if (d->data == &mode) card = d.Get();
    }
    ASSERT_NE(card, nullptr);
    // Two refreshes in one frame.
    pane.Refresh();
    pane.Refresh();
    // Passing true includes inactive objects, so a lock that is merely hidden is counted too.
    const auto locks = card->gameObject().GetComponentsInChildren<LockOverlay>(true);
    if (c.unlocks) {
      EXPECT_TRUE(mode.isUnlocked);
      // Two refreshes have run, but the unlock may happen just once. A second one would write a
      // second line.
      EXPECT_EQ(LinesWith("[GameModeDisplay] Unlocking"), 1);
      EXPECT_TRUE(card->IsUnlockAnimating());
      EXPECT_EQ(locks.size(), 1u) << "one lock lifts, once";
      // The scale at the start is the base for the bounce. After 0.3 seconds the card should stand
      // at 1.1 times that value; two bounces on top of each other would come near 1.1 x 1.1 = 1.21
      // and miss the tolerance of 0.02.
      const float grown = card->transform().LocalScale().x;
      Seconds(0.3f);
      EXPECT_NEAR(card->transform().LocalScale().x, grown * 1.1f, 0.02f) << "the card bounces once";
      // 0.9 seconds after the start the animation is over, and the lock and the price must be gone
      // with it.
      Seconds(0.6f);
      EXPECT_FALSE(card->IsUnlockAnimating());
      EXPECT_TRUE(card->gameObject().GetComponentsInChildren<LockOverlay>(true).empty());
      EXPECT_FALSE(card->priceGroup->ActiveSelf());
      continue;
    }
    EXPECT_FALSE(mode.isUnlocked);
    ASSERT_EQ(locks.size(), 1u);
    std::string shown;
    // The overlay is one of two kinds, each with its own label. The cast that does not fit gives
    // null and is skipped.
    if (auto* level = dynamic_cast<LevelLockOverlay*>(locks[0])) shown = Text(level->levelDisplay);
    if (auto* completion = dynamic_cast<CompletionLockOverlay*>(locks[0])) shown = Text(completion->display);
    EXPECT_EQ(shown, c.lockText);
    EXPECT_TRUE(card->priceGroup->ActiveSelf());
    EXPECT_EQ(Text(card->priceDisplay), c.price);
  }
}

// A click on a locked mode with a price opens a popup, and confirming it pays and unlocks. The
// mode costs 2000, so 5000 gold leaves 3000.
TEST_F(CampaignScreensTest, APaidModeUnlockGoesThroughTheSpendPopup) {
  PlayerData::AddGold(5000);
  GameModeData& classic = Mode("classic");
  GameModePane& pane = *Menu().gameModePane;
  pane.Load(&Chapter(), true);
  pane.GameModeClicked(&classic);
  auto* popup = Find<SpendPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->labelDisplay), "Unlock");
  popup->ConfirmAction();
  Settle();
  EXPECT_TRUE(classic.isUnlocked);
  EXPECT_EQ(PlayerData::Gold(), 3000);
}

// ---------------------------------------------------------------- map cards

TEST_F(CampaignScreensTest, MapCardsShowReadyLockedCoolingAndPricedStates) {
  MapData& first = Map("standard", 0);
  MapData& cooling = Map("standard", 3);
  MapData& locked = Map("standard", 1);
  cooling.Unlock();
  // The cooldown needs an unlocked map, because a locked one would show its trophy lock instead of
  // the countdown.
  cooling.StartCooldown();
  ASSERT_TRUE(cooling.HasCooldown());
  MapData& priced = Map("expert", 0);
  // Unlocked first, so that the card shows the price of entering and not the price of unlocking.
  priced.Unlock();

  struct MapCase {
    const char* name;
    const char* mode;
    MapData* map;
    // Expected just for a map that can be raced at once and without payment.
    bool ready;
    const char* priceLabel;  // nullptr: no price
    std::string price;
    const char* lock;  // "time", "trophy" or nullptr
  };
  // Expected prices come from the data, so the test holds when they are tuned. For the cooldown
  // the gold price is used when it is above 0, otherwise the VIP price.
  const std::vector<MapCase> cases = {
      {"first map unlocks itself", "standard", &first, true, nullptr, "", nullptr},
      {"trophy lock with its price", "standard", &locked, false, "Unlock", std::to_string(locked.costToUnlock.Gold()),
       "trophy"},
      {"cooling down", "standard", &cooling, false, "Skip", std::to_string(cooling.costToSkipDelay.Gold() > 0
                                                                              ? cooling.costToSkipDelay.Gold()
                                                                              : cooling.costToSkipDelay.Vip()),
       "time"},
      {"entry price", "expert", &priced, false, "Play For", std::to_string(priced.costToPlay.Gold()), nullptr},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    MapPane& pane = *Menu().mapPane;
    pane.Load(&Mode(c.mode), 1);
    pane.Refresh();
    MapDisplay* card = nullptr;
    for (const auto& d : pane.mapDisplays) {
      // Finds the card by the address of its map, whichever position it has in the list.
      if (d->data == c.map) card = d.Get();
    }
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->readyToRace->ActiveSelf(), c.ready);
    EXPECT_EQ(card->priceObjects->ActiveSelf(), c.priceLabel != nullptr);
    if (c.priceLabel) {
      EXPECT_EQ(Text(card->priceTypeDisplay), c.priceLabel);
      EXPECT_EQ(Text(card->priceDisplay), c.price);
    }
    const auto timeLocks = card->gameObject().GetComponentsInChildren<TimeLockOverlay>(true);
    const auto trophyLocks = card->gameObject().GetComponentsInChildren<TrophyLockOverlay>(true);
    // `lock` may be null and a std::string cannot be made from a null pointer, so an empty text
    // takes its place. Each kind of lock must then appear once or not at all.
    EXPECT_EQ(timeLocks.size(), std::string(c.lock ? c.lock : "") == "time" ? 1u : 0u);
    EXPECT_EQ(trophyLocks.size(), std::string(c.lock ? c.lock : "") == "trophy" ? 1u : 0u);
    if (!timeLocks.empty()) {
      EXPECT_EQ(Text(timeLocks[0]->label), "Race in");
      const std::string before = Text(timeLocks[0]->display);
      // Two seconds are enough for the remaining time on the label to change.
      Seconds(2.0f);
      EXPECT_NE(Text(timeLocks[0]->display), before) << "the countdown runs";
    }
  }
}

TEST_F(CampaignScreensTest, SkippingACoolDownPaysThroughThePopupAndShowsTheMapReady) {
  MapData& cooling = Map("standard", 3);
  cooling.Unlock();
  cooling.StartCooldown();
  // The price of skipping may be in gold or VIP, so the player gets plenty of both.
  PlayerData::AddGold(10000);
  PlayerData::AddVip(100);
  const int gold = PlayerData::Gold(), vip = PlayerData::Vip();
  MapPane& pane = *Menu().mapPane;
  pane.Load(&Mode("standard"), 1);
  pane.Refresh();
  pane.MapClicked(&cooling);
  auto* popup = Find<SpendPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->labelDisplay), "Skip");
  popup->ConfirmAction();
  Settle();
  EXPECT_FALSE(cooling.HasCooldown());
  // Both parts of the price are subtracted: a part that is 0 must leave its balance untouched.
  EXPECT_EQ(PlayerData::Gold(), gold - cooling.costToSkipDelay.Gold());
  EXPECT_EQ(PlayerData::Vip(), vip - cooling.costToSkipDelay.Vip());
  // The card notices the end of the cooldown as time runs, so it is given a second before its lock
  // is looked for.
  Seconds(1.0f);
  for (const auto& d : pane.mapDisplays) {
    if (d->data == &cooling) {
      EXPECT_TRUE(d->gameObject().GetComponentsInChildren<TimeLockOverlay>(true).empty());
    }
  }
}

// ---------------------------------------------------------------- achievements

TEST_F(CampaignScreensTest, ClaimAllPaysWhatIsClaimableOnceAndLeavesANewlyCompletedOneClaimable) {
  AchievementManager& book = DataManager::Instance().achievementManager;
  Achievement& first = *book.achievements[0];
  Achievement& second = *book.achievements[1];
  Achievement& later = *book.achievements[2];
  first.completed = second.completed = true;
  // Worked out from the two achievements themselves, so it can be compared with both the pane's
  // total and the gold received.
  const Reward paid = first.GetReward() + second.GetReward();
  // The third one has to be open at the start, otherwise completing it during the claim would show
  // nothing.
  ASSERT_FALSE(later.completed);

  Menu().ShowPane(PaneType::Achievements, true);
  Settle();
  Settle();
  auto& pane = *dynamic_cast<AchievementsPane*>(Menu().achievPane.Get());
  ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Achievements);
  EXPECT_TRUE(pane.claimGroup->ActiveSelf());
  // The pane's total covers achievements that are completed and not yet claimed, here the first
  // two.
  EXPECT_EQ(pane.RewardToClaim(), paid);

  // Paying completes another achievement, as a level reached or a car unlocked would.
  struct Completer : engine::Lifetime {
    Achievement* target = nullptr;
    // Runs when the player's data changes, which is in the middle of the claim. An achievement
    // completed at that moment must not be marked as claimed without having been paid.
    void Complete() { target->completed = true; }
  } completer;
  completer.target = &later;
  PlayerData::ChangedEvent.Add(&completer, &Completer::Complete);
  const int gold = PlayerData::Gold();
  Tap("Menu/Panes/Achievements/Claim/ClaimAll");
  // Taken off before the later claims, which change the player's data again and should run without
  // it.
  PlayerData::ChangedEvent.Remove(&completer, &Completer::Complete);

  EXPECT_EQ(PlayerData::Gold(), gold + paid.Gold());
  EXPECT_TRUE(first.rewardClaimed);
  EXPECT_TRUE(second.rewardClaimed);
  EXPECT_TRUE(later.completed);
  EXPECT_FALSE(later.rewardClaimed) << "completed during the claim: still to be claimed";
  // Just the achievement completed during the claim is left, so the next total is its reward
  // alone.
  EXPECT_EQ(pane.RewardToClaim(), later.GetReward());

  // The second claim pays the third achievement. The one after it finds nothing left, so the gold
  // stays the same and the claim group is hidden.
  pane.ClaimAllRewards();
  EXPECT_EQ(PlayerData::Gold(), gold + paid.Gold() + later.GetReward().Gold());
  pane.ClaimAllRewards();
  EXPECT_EQ(PlayerData::Gold(), gold + paid.Gold() + later.GetReward().Gold()) << "nothing is paid twice";
  EXPECT_FALSE(pane.claimGroup->ActiveSelf());
}

}  // namespace
}  // namespace menu_test
