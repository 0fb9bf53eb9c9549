/*
 * Drives a race through its states and checks which parts of the overlay are visible in each:
 * countdown, racing, paused, leaving and finished. A test builds a race, usually walks it to the
 * release with ToRacing, calls an action on UIControl or GameController and compares a View
 * snapshot. OverlayTouchTest does the same with scripted touches, which go through the overlay
 * camera and the input system. Finished and leaving are final: pause, resume and back have no
 * effect after them.
 */
#include <gtest/gtest.h>

#include "core/clock/timer.h"
#include "core/extensions/helper.h"
#include "data/options.h"
#include "hud_test_support.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/store/key_value_store.h"
#include "platform/resources/object_template.h"
#include "platform/time/game_time.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/hud/bool_button.h"
#include "racing/hud/control_buttons.h"
#include "racing/hud/hud_displays.h"
#include "racing/hud/nitro_display.h"
#include "racing/hud/options_bar.h"
#include "racing/hud/player_hud.h"
#include "racing/hud/race_finished_overlay.h"
#include "racing/hud/race_notices.h"
#include "racing/hud/race_start_countdown.h"
#include "racing/hud/tutorial_window.h"
#include "racing/hud/ui_control.h"
#include "racing/track/elimination_control.h"
#include "racing/track/track_controller.h"

namespace hud_test {
namespace {

// What the player sees of the overlay, by object.
struct View {
  // The fields are all bools and are filled by position, so this order must match Now() and the
  // braced lists given to Expect.
  bool hud, buttons, pauseButton, pauseWindow, finished, loading, completed;
};

class OverlayStatesTest : public OverlayRaceTest {
 protected:
  // Shown asks for activity in the hierarchy, so a part counts as hidden when its parent is off,
  // even if its own switch is on.
  View Now() const {
    return {Shown("HUD"),           Shown("ControlButtons"), Shown("PauseButton"),
            Shown("PauseWindow"),   Shown("RaceFinished/Root"), Shown("RaceFinished/Root/Loading"),
            Shown("RaceFinished/Root/Completed")};
  }
  // Each field is checked on its own so that one run names every part that differs, with the state
  // in the trace.
  void Expect(const View& want, const char* state) const {
    const View got = Now();
    SCOPED_TRACE(state);
    EXPECT_EQ(got.hud, want.hud) << "HUD";
    EXPECT_EQ(got.buttons, want.buttons) << "control buttons";
    EXPECT_EQ(got.pauseButton, want.pauseButton) << "pause button";
    EXPECT_EQ(got.pauseWindow, want.pauseWindow) << "pause window";
    EXPECT_EQ(got.finished, want.finished) << "finish overlay";
    EXPECT_EQ(got.loading, want.loading) << "loading circle";
    EXPECT_EQ(got.completed, want.completed) << "completed picture";
  }
  // From the scene's start through the pre-race camera and the countdown to the release.
  void ToRacing() {
    // The first frame starts the scene. The pause button is up from here on, before the HUD and
    // the control buttons.
    Frames(1);
    Expect({false, false, true, false, false, false, false}, "hidden while the pre-race camera plays");
    Game().PreRaceCinematicFinished();
    Expect({true, true, true, false, false, false, false}, "countdown");
    EXPECT_TRUE(Find("Countdown").ActiveSelf()) << "the start countdown plays";
    // A little past the delay, so that the release has happened whichever frame it falls on.
    Seconds(GameController::startDelay + 0.05f);
    ASSERT_TRUE(Game().raceStarted);
    EXPECT_TRUE(Find("Countdown").ActiveSelf()) << "\"GO\" still shows as the cars leave";
    Seconds(1.0f);
    EXPECT_FALSE(Find("Countdown").ActiveSelf()) << "the countdown has gone";
  }
};

TEST_F(OverlayStatesTest, TheTemplateWiresEveryPartOfTheOverlay) {
  BuildOverlayRace(RaceType::Classic, 4);
  UIControl& ui = Overlay();
  EXPECT_TRUE(ui.countdown);
  EXPECT_TRUE(ui.controlButtons);
  EXPECT_TRUE(ui.gameStatus);
  EXPECT_TRUE(ui.raceFinishedOverlay);
  EXPECT_TRUE(ui.menuButton);
  EXPECT_TRUE(ui.pauseWindow);
  EXPECT_EQ(ControlButtons::instance.Get(), ui.controlButtons.Get());
  // The start countdown: its beeps and its picture of five rows, one showing at a time.
  ASSERT_TRUE(ui.countdown->mat) << "taken from its renderer";
  EXPECT_TRUE(ui.countdown->mat->MainTexture());
  EXPECT_FLOAT_EQ(ui.countdown->mat->MainTextureScale().y, RaceStartCountdown::rowHeight);
  EXPECT_TRUE(ui.countdown->lowClip);
  EXPECT_TRUE(ui.countdown->highClip);
  PlayerHUD& hud = Hud();
  EXPECT_TRUE(hud.lapDisplay && hud.positionDisplay && hud.timeDisplay && hud.nitroDisplay && hud.speedDisplay &&
              hud.collectedGoldDisplay && hud.hitpointDisplay && hud.checkpointDisplay &&
              hud.eliminationCountdownDisplay && hud.checkpointCountdownDisplay && hud.wrongWayDisplay &&
              hud.raceProgressBar && hud.resetButton);
  // Errors are gathered into one string so that a failure prints them all.
  std::string errors;
  for (const auto& line : log.Lines()) {
    if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
  }
  EXPECT_EQ(errors, "") << "the template loads cleanly";
}

TEST_F(OverlayStatesTest, CountdownRacingPauseAndResume) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  Expect({true, true, true, false, false, false, false}, "racing");

  Overlay().PauseAction();
  EXPECT_TRUE(Game().isPaused);
  // Pausing stops game time as well as switching the view; resuming has to undo both.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Expect({false, false, false, true, false, false, false}, "paused");

  Overlay().ResumeAction();
  EXPECT_FALSE(Game().isPaused);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Expect({true, true, true, false, false, false, false}, "racing again");
}

TEST_F(OverlayStatesTest, TheBackKeyPausesAndResumesEvenDuringTheCountdown) {
  BuildOverlayRace(RaceType::Classic, 4);
  Frames(1);
  // ToRacing is not used here: the race has to be still counting down when the key is pressed.
  Game().PreRaceCinematicFinished();
  PressBack();
  EXPECT_TRUE(Game().isPaused);
  Expect({false, false, false, true, false, false, false}, "paused in the countdown");
  PressBack();
  EXPECT_FALSE(Game().isPaused);
  Expect({true, true, true, false, false, false, false}, "countdown again");
}

TEST_F(OverlayStatesTest, LeavingThroughThePauseMenuLoadsTheMenuOnceAndLocksTheOverlay) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  Overlay().PauseAction();
  Overlay().MenuAction();
  Overlay().MenuAction();  // a double tap
  Frames(2);
  EXPECT_FALSE(Overlay().inputEnabled);
  EXPECT_EQ(CountLines("[Game] Loading \"Menu\""), 1u) << "the menu loads once";
  EXPECT_FALSE(Game().isPaused) << "leaving resumes game time";
  // The finish overlay's root serves both ways out of a race; Completed alone tells a finish from
  // a player who leaves.
  Expect({false, false, false, false, true, true, false}, "leaving: loading circle without the completed picture");

  // Neither the back key nor the resume button does anything any more.
  PressBack();
  // With inputEnabled off, these calls may bring back neither the HUD nor the pause window.
  Overlay().ResumeAction();
  Overlay().PauseAction();
  EXPECT_FALSE(Game().isPaused);
  Expect({false, false, false, false, true, true, false}, "still leaving");
  EXPECT_NE(Flags().find('c'), std::string::npos) << "the player's race is cancelled";
}

TEST_F(OverlayStatesTest, AfterTheFinishTheBackKeyDoesNothing) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  // The overlay is told of the finish directly, without a racer crossing the line, so this covers
  // its own lock against the back key.
  Overlay().SetRaceFinishedText("You won!");
  Overlay().SetForRaceFinished();
  EXPECT_TRUE(Overlay().raceFinished);
  Expect({false, false, false, false, true, true, true}, "finished");
  EXPECT_EQ(Overlay().raceFinishedOverlay->endTextDisplay->text, "You won!");

  PressBack();
  EXPECT_FALSE(Game().isPaused);
  Expect({false, false, false, false, true, true, true}, "finished after back");
}

TEST_F(OverlayStatesTest, AFinishInThePausedFrameResumesTheGameAndTheMenuLoads) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  // The pause tap and the player's crossing land in the same frame.
  Overlay().PauseAction();
  // No frame runs between the two calls. The finish has to lift the pause as well as hide its
  // window, or time would stand still behind the finish overlay.
  Game().RacerFinished(0, Timer::time);
  EXPECT_FALSE(Game().isPaused);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Expect({false, false, false, false, true, true, true}, "finished, not paused");
  // The menu load waits for finishDelay to pass; 0.1 s more covers the frame it falls on.
  Seconds(GameController::finishDelay + 0.1f);
  EXPECT_TRUE(Race().isFinished);
  EXPECT_EQ(CountLines("[Game] Loading \"Menu\""), 1u);
}

TEST_F(OverlayStatesTest, APauseTapAfterTheFinishDoesNothing) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  // The opposite order to the test above: the finish comes first and the later tap must find
  // nothing to pause.
  Game().RacerFinished(0, Timer::time);
  Overlay().PauseAction();
  EXPECT_FALSE(Game().isPaused);
  Expect({false, false, false, false, true, true, true}, "finished after a pause tap");
  // A resume must not bring the HUD back over the finish overlay either.
  Overlay().ResumeAction();
  Expect({false, false, false, false, true, true, true}, "finished after a resume tap");
  Seconds(GameController::finishDelay + 0.1f);
  EXPECT_EQ(CountLines("[Game] Loading \"Menu\""), 1u);
}

TEST_F(OverlayStatesTest, PausingReleasesAHeldBrake) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  ControlButtons& buttons = *Overlay().controlButtons;
  ASSERT_TRUE(buttons.brakeButton);
  // Goes straight to the button, past the input system. No touch up follows: pausing hides the
  // buttons, so the hold has to end by itself, and resuming must not restore it.
  buttons.brakeButton->OnTouchDown(engine::Vector2(10.0f, 10.0f));
  EXPECT_TRUE(buttons.Brake());
  EXPECT_TRUE(buttons.Throttle()) << "the throttle reads pressed untouched";
  Overlay().PauseAction();
  EXPECT_FALSE(buttons.Brake());
  Overlay().ResumeAction();
  EXPECT_FALSE(buttons.Brake());
}

TEST_F(OverlayStatesTest, TheTrackScenesMinimapIsSwitchedOff) {
  BuildOverlayRace(RaceType::Classic, 4, true);
  // Checked first, since without a minimap in the scene the rest would prove nothing.
  ASSERT_NE(MinimapCam::instance.Get(), nullptr);
  ToRacing();
  EXPECT_FALSE(MinimapCam::instance->gameObject().ActiveSelf()) << "no dark minimap box over the race";
  EXPECT_FALSE(Hud().minimapEnabled);
  Overlay().PauseAction();
  EXPECT_FALSE(MinimapCam::instance->gameObject().ActiveSelf()) << "nor over the pause underlay";
}

TEST_F(OverlayStatesTest, ALapRaceShowsPositionAndLaps) {
  BuildOverlayRace(RaceType::Classic, 4);
  Frames(1);
  EXPECT_TRUE(Find("HUD/Position").ActiveSelf());
  EXPECT_FALSE(Find("HUD/Checkpoints").ActiveSelf());
  const engine::TextMesh& position = *Find("HUD/Position").GetComponent<engine::TextMesh>();
  EXPECT_EQ(position.text, "4th") << "the last place until the HUD reads the track";
  EXPECT_EQ(Find("HUD/Lap").GetComponent<engine::TextMesh>()->text, "Lap: 1/" + std::to_string(Track().lapCount));
  EXPECT_TRUE(Hud().shouldShowPosition);

  Game().PreRaceCinematicFinished();
  Frames(1);
  // GetRacerPosition counts from 0 and the text from 1: position 0 reads "1st".
  EXPECT_EQ(Hud().positionDisplay->currentPosition, Track().GetRacerPosition(0));
  EXPECT_EQ(position.text, Helper::IntToOrdinal(Track().GetRacerPosition(0) + 1));
}

TEST_F(OverlayStatesTest, ACheckpointRunHidesThePositionAndNeverUpdatesIt) {
  BuildOverlayRace(RaceType::Checkpoints, 1);
  Frames(1);
  Game().PreRaceCinematicFinished();
  // A second of racing gives the HUD many frames in which an unwanted position update would show
  // up.
  Seconds(1.0f);
  EXPECT_FALSE(Hud().shouldShowPosition);
  EXPECT_FALSE(Find("HUD/Position").ActiveSelf());
  EXPECT_TRUE(Find("HUD/Checkpoints").ActiveSelf());
  EXPECT_EQ(Find("HUD/Checkpoints").GetComponent<engine::TextMesh>()->text,
            "0/" + std::to_string(Track().GetTotalCheckpoints()));
  // A real position is 0 or more, so -1 can only mean that none has arrived.
  EXPECT_EQ(Hud().positionDisplay->currentPosition, -1) << "never updated";
}

TEST_F(OverlayStatesTest, TheTrackAndTheRaceReachTheHudsDisplays) {
  BuildOverlayRace(RaceType::Elimination, 4);
  Frames(1);
  Game().PreRaceCinematicFinished();
  Frames(2);
  PlayerHUD& hud = Hud();

  EXPECT_FALSE(Find("HUD/WrongWay").ActiveSelf());
  hud.ShowWrongWay();
  EXPECT_TRUE(Find("HUD/WrongWay").ActiveSelf());
  hud.HideWrongWay();
  EXPECT_FALSE(Find("HUD/WrongWay").ActiveSelf());

  hud.CollectedGold(25);
  hud.CollectedGold(5);
  EXPECT_EQ(Find("HUD/Gold/Value").GetComponent<engine::TextMesh>()->text, "30");

  // Markers count from 0, so four racers use Marker0 to Marker3.
  EXPECT_TRUE(Find("HUD/Progress/Marker2").ActiveSelf());
  EXPECT_FALSE(Find("HUD/Progress/Marker4").ActiveSelf()) << "no fifth racer";
  hud.RacerEliminated(2);
  EXPECT_FALSE(Find("HUD/Progress/Marker2").ActiveSelf());
  hud.BestLapAchieved(42.0f);

  // The elimination countdown listens from the HUD's set-up on.
  EliminationControl::EliminationStepStarted.Raise(30);
  EXPECT_TRUE(Find("HUD/EliminationCountdown").ActiveSelf());
  EXPECT_EQ(Find("HUD/EliminationCountdown").GetComponent<engine::TextMesh>()->text, "30");
  EXPECT_FALSE(Find("HUD/CheckpointCountdown").ActiveSelf());
}

TEST_F(OverlayStatesTest, RequestsForTheResetButtonBeforeTheHudIsSetUpShowItThen) {
  BuildOverlayRace(RaceType::Classic, 2);
  PlayerHUD& hud = Hud();
  engine::GameObject& button = Find("HUD/ResetButton");
  EXPECT_FALSE(button.ActiveSelf());
  // Recorded without the button, as before the scene wired it.
  engine::Ref<engine::GameObject> wired = hud.resetButton;
  // While the field is empty the toggle can only record its request. Putting the button back does
  // not show it; the HUD's set-up in the next frame does.
  hud.resetButton.Reset();
  hud.ToggleResetButton(true, ResetSourceID::Watcher);
  hud.resetButton = wired;
  EXPECT_FALSE(button.ActiveSelf());
  Frames(1);  // the race controller's start sets the HUD up
  EXPECT_TRUE(button.ActiveSelf()) << "synced with both sources";
  // The button shows while at least one source asks for it: with Watcher and Track both on,
  // Watcher off leaves it up, and only Track off hides it.
  hud.ToggleResetButton(true, ResetSourceID::Track);
  hud.ToggleResetButton(false, ResetSourceID::Watcher);
  EXPECT_TRUE(button.ActiveSelf());
  hud.ToggleResetButton(false, ResetSourceID::Track);
  EXPECT_FALSE(button.ActiveSelf());
}

// Real touches through the overlay's dispatcher, camera and colliders.
class OverlayTouchTest : public OverlayStatesTest {
 protected:
  void SetUp() override {
    OverlayStatesTest::SetUp();
    // As a system of the world the input runs with each frame, which is what turns scripted
    // touches into button presses. World and input system are both shared, so TearDown takes it
    // out again before the next test.
    engine::World::Get().AddSystem(&engine::InputSystem::Get());
  }
  void TearDown() override {
    engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
    OverlayStatesTest::TearDown();
  }
  // Aims at the object's own position, turned into screen pixels by the overlay camera. Touch down
  // and touch up each get a frame, so that the buttons see both phases. The target has to be
  // showing when this is called.
  void TapOn(const std::string& path) {
    engine::Camera* cam = Find("OverlayCamera").GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 p = cam->WorldToScreenPoint(Find(path).transform().Position());
    engine::InputSystem::Get().Scripted().TouchDown(0, engine::Vector2(p.x, p.y));
    Frames(1);
    engine::InputSystem::Get().Scripted().TouchUp(0);
    Frames(1);
  }
};

TEST_F(OverlayTouchTest, ThePauseResumeAndMenuButtonsAnswerTouches) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  TapOn("PauseButton");
  EXPECT_TRUE(Game().isPaused);
  Expect({false, false, false, true, false, false, false}, "paused by touch");
  TapOn("PauseWindow/ResumeButton");
  EXPECT_FALSE(Game().isPaused);
  Expect({true, true, true, false, false, false, false}, "resumed by touch");
  TapOn("PauseButton");
  TapOn("PauseWindow/MenuButton");
  EXPECT_FALSE(Overlay().inputEnabled);
  Expect({false, false, false, false, true, true, false}, "leaving by touch");
}

TEST_F(OverlayTouchTest, ThePauseWindowsSoundSliderFollowsAFingerWhileTheRaceIsPaused) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  TapOn("PauseButton");
  ASSERT_TRUE(Game().isPaused);
  OptionsBar& bar = *Find("PauseWindow/SoundBar").GetComponent<OptionsBar>();
  const engine::TextMesh& label = *Find("PauseWindow/SoundBar/Label").GetComponent<engine::TextMesh>();
  EXPECT_EQ(label.text, "SOUND 75%") << "the bar starts at the sound volume";
  int heard = 0;
  // A drag may change the volume several times, so the check below asks for at least one call and
  // not for an exact count.
  Options::SoundVolumeChangedEvent.Add(&bar, &heard, [&] { ++heard; });

  engine::Camera* cam = Find("OverlayCamera").GetComponent<engine::Camera>();
  // Drags the knob from wherever it is now to worldX at the height of the bar. Down, move and up
  // each take a frame, and these are delivered although game time stands still.
  auto drag = [&](float worldX) {
    const engine::Vector3 from = cam->WorldToScreenPoint(Find("PauseWindow/SoundBar/Knob").transform().Position());
    engine::Vector3 target = Find("PauseWindow/SoundBar").transform().Position();
    target.x = worldX;
    const engine::Vector3 to = cam->WorldToScreenPoint(target);
    engine::InputSystem::Get().Scripted().TouchDown(0, engine::Vector2(from.x, from.y));
    Frames(1);
    engine::InputSystem::Get().Scripted().TouchMove(0, engine::Vector2(to.x, to.y));
    Frames(1);
    engine::InputSystem::Get().Scripted().TouchUp(0);
    Frames(1);
  };
  // Volume is the knob's share of the bar: a quarter of the length from startX gives 0.25. The
  // tolerance allows for the way through screen pixels.
  drag(bar.startX + 0.25f * bar.length);
  EXPECT_NEAR(Options::SoundVolume(), 0.25f, 0.01f);
  EXPECT_NEAR(Find("PauseWindow/SoundBar/Knob").transform().Position().x, bar.startX + 0.25f * bar.length, 0.01f);
  EXPECT_GE(heard, 1) << "the race's sounds hear the change";
  // A finger 3 units past the end is held at full volume.
  drag(bar.endX + 3.0f);
  EXPECT_FLOAT_EQ(Options::SoundVolume(), 1.0f);
  EXPECT_EQ(label.text, "SOUND 100%");
  EXPECT_TRUE(Game().isPaused) << "the drag leaves the race paused";
  // The volume applies at once but reaches the store later, by the time the race has resumed. The
  // default of -1 in that later read makes a missing key fail the check.
  EXPECT_FALSE(engine::Store::Get().HasKey("OptionsSoundVol")) << "nothing stored while dragging";

  TapOn("PauseWindow/ResumeButton");
  EXPECT_FALSE(Game().isPaused);
  EXPECT_FLOAT_EQ(engine::Store::Get().GetFloat("OptionsSoundVol", -1.0f), 1.0f)
      << "the volume set on the pause window is kept when the race resumes";
}

TEST_F(OverlayTouchTest, TheNitroButtonFlipsTheSwitchAndTheBrakeHolds) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  ControlButtons& buttons = *Overlay().controlButtons;
  TapOn("ControlButtons/Nitro");
  // One tap turns nitro on and the next turns it off, while the brake below holds only as long as
  // the finger is down.
  EXPECT_TRUE(buttons.Nitro());
  TapOn("ControlButtons/Nitro");
  EXPECT_FALSE(buttons.Nitro());

  engine::Camera* cam = Find("OverlayCamera").GetComponent<engine::Camera>();
  const engine::Vector3 p = cam->WorldToScreenPoint(Find("ControlButtons/Brake").transform().Position());
  engine::InputSystem::Get().Scripted().TouchDown(0, engine::Vector2(p.x, p.y));
  Frames(1);
  EXPECT_TRUE(buttons.Brake());
  engine::InputSystem::Get().Scripted().TouchUp(0);
  Frames(1);
  EXPECT_FALSE(buttons.Brake());
}

TEST_F(OverlayTouchTest, TheShippedNitroButtonGlowsWhileHeldAndLetsGoWhenTheControlsHide) {
  BuildOverlayRace(RaceType::Classic, 4);
  ToRacing();
  engine::Renderer* face = Find("ControlButtons/Nitro/Face").GetComponent<engine::Renderer>();
  ASSERT_NE(face, nullptr);
  // Asks the renderer each time, so the value comes from the material in use at that moment.
  const auto glow = [face] { return face->Material()->GetFloat("_ColorAmp"); };
  EXPECT_FLOAT_EQ(glow(), 1.0f);
  engine::Camera* cam = Find("OverlayCamera").GetComponent<engine::Camera>();
  const engine::Vector3 p = cam->WorldToScreenPoint(Find("ControlButtons/Nitro").transform().Position());
  engine::InputSystem::Get().Scripted().TouchDown(0, engine::Vector2(p.x, p.y));
  Frames(1);
  EXPECT_FLOAT_EQ(glow(), 1.3f) << "a finger on the button";
  // The finger is still down here: hiding the controls has to end the press without a touch up,
  // and the late touch up afterwards must change nothing.
  Overlay().controlButtons->Toggle(false);
  EXPECT_FLOAT_EQ(glow(), 1.0f) << "the hidden control set lets go of it";
  engine::InputSystem::Get().Scripted().TouchUp(0);
  Frames(1);
  EXPECT_FLOAT_EQ(glow(), 1.0f);
}

TEST_F(OverlayTouchTest, TheTutorialTakesEveryTapWhileItShows) {
  BuildOverlayRace(RaceType::Classic, 4);
  Frames(1);
  int finished = 0;
  // Counts how often the tutorial reports its end, which has to be exactly once.
  TutorialWindow* window = TutorialWindow::Create(&Overlay().transform(), [&finished] { ++finished; });
  ASSERT_NE(window, nullptr);
  Game().PreRaceCinematicFinished();  // the HUD and its buttons show behind the tutorial
  // Time for the window to appear in front of the pause button, which is itself showing by now.
  Seconds(0.6f);
  ASSERT_TRUE(window->isShowing);
  TapOn("PauseButton");
  EXPECT_FALSE(Game().isPaused) << "the tap went to the tutorial";
  // The tap closes the tutorial, and its end is reported within this time.
  Seconds(0.6f);
  EXPECT_EQ(finished, 1);
}

// UIControl stands alone here with none of its parts wired, so its actions meet empty references.
// BuildOverlayRace would bring in the full template, hence the separate roots. The calls cover
// pause and resume, the same pair through the back key, the finish, and one more back key after
// it.
TEST_F(OverlayStatesTest, AnOverlayWithoutItsPartsStillRunsTheRace) {
  RaceData::current = std::make_unique<RaceData>(2);
  for (RacePlayerData& racer : RaceData::current->racers) racer.carParams.templateName = "Tests/Racing/ScriptedCar";
  const engine::Json roots = engine::Json::parse(R"([
    {"name": "Timer", "components": [{"type": "Timer"}]},
    {"name": "Track", "components": [{"type": "TrackController"}]},
    {"name": "Overlay", "components": [{"type": "UIControl"}]},
    {"name": "Game", "components": [{"type": "GameController", "fields": {"ui": "Overlay", "track": "Track"}}]}
  ])");
  engine::InstantiateRoots(roots, "bare overlay");
  UIControl& ui = *Game().ui;
  Frames(1);
  Game().PreRaceCinematicFinished();
  ui.PauseAction();
  ui.ResumeAction();
  ui.EscapeAction();
  ui.EscapeAction();
  ui.SetRaceFinishedText("Destroyed!");
  ui.SetForRaceFinished();
  ui.EscapeAction();
  EXPECT_TRUE(ui.raceFinished);
}

}  // namespace
}  // namespace hud_test
