/*
 * Drives the race overlay's notices, counters and tutorial window through simulated time and
 * checks what the player would see. A notice test builds a bare object with a text mesh, raises a
 * static event or calls the widget directly, advances the clock with Seconds or Frames, then reads
 * the text, scale or active flag. The events belong to classes rather than to widgets, so a
 * destroyed widget has to be off the event before the next raise. The tutorial tests create the
 * window under a parent and count how often its completion callback runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud_test_support.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "platform/time/game_time.h"
#include "racing/hud/race_notices.h"
#include "racing/hud/tutorial_window.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_set.h"
#include "racing/track/elimination_control.h"

namespace hud_test {
namespace {

// Supplies widgets built by hand. The text mesh goes into display before Init or the first event,
// because the widgets write their text through that pointer.
class NoticesTest : public HudTest {
 protected:
  // The notice on its object and the word on a child, as the overlay holds them.
  CheckpointNotification* Notice() {
    engine::GameObject* root = engine::GameObject::Create("Notice");
    engine::GameObject* word = engine::GameObject::Create("Text");
    word->transform().SetParent(&root->transform(), false);
    // The word's own scale of 2 is the size the pop has to reach, which tells growth to the word's
    // own size from growth to a fixed 1.
    word->transform().SetLocalScale(engine::Vector3(2.0f));
    // Starts hidden, so an active word after an event shows that the notice switched it on.
    word->SetActive(false);
    auto* mesh = word->AddComponent<engine::TextMesh>();
    auto* notice = root->AddComponent<CheckpointNotification>();
    notice->display = mesh;
    notice->Init();
    return notice;
  }
  // Leaves Init to the caller: the elimination tests call it themselves, while the checkpoint
  // countdown is used without it.
  template <typename T>
  T* Countdown(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* mesh = object->AddComponent<engine::TextMesh>();
    auto* display = object->AddComponent<T>();
    display->display = mesh;
    return display;
  }
  // One axis is enough to follow the pop, since the word starts with the same scale on all three.
  static float ScaleOf(const CheckpointNotification& n) { return n.displayTf->transform().LocalScale().x; }
};

TEST_F(NoticesTest, PassesPopAWhiteCheckpointOrARedMiss) {
  CheckpointNotification* notice = Notice();
  const struct {
    bool success;
    const char* text;
    engine::Color color;
  } cases[] = {{true, "Checkpoint!", engine::Color::White()}, {false, "Miss!", engine::Color(1, 0, 0, 1)}};
  // Both cases share one notice, so the second also checks that a hidden notice can be shown
  // again. Each runs from scale 0.001 at the raise to 2 at 0.5 s and is hidden by 1.05 s.
  for (const auto& c : cases) {
    // The number is 3 in both cases, so only the flag selects the text and colour. They are read
    // with no frame in between, so the handler has to act during the raise.
    Checkpoint::PassedEvent.Raise(3, c.success);
    EXPECT_EQ(notice->display->text, c.text);
    EXPECT_EQ(notice->display->color, c.color);
    EXPECT_TRUE(notice->displayTf->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(*notice), 0.001f) << "pops from nothing";
    Seconds(0.5f);
    EXPECT_NEAR(ScaleOf(*notice), 2.0f, 1e-3f) << "full size after the pop";
    Seconds(0.55f);
    EXPECT_FALSE(notice->displayTf->ActiveSelf()) << "hidden after shrinking away";
    EXPECT_NEAR(ScaleOf(*notice), 0.001f, 1e-4f);
  }
}

TEST_F(NoticesTest, ASecondPassRestartsThePopFromNothing) {
  CheckpointNotification* notice = Notice();
  notice->ShowSuccess();
  Seconds(0.3f);
  // Guards the next check: unless the word has grown first, a scale of 0.001 after the miss would
  // not prove a restart.
  ASSERT_GT(ScaleOf(*notice), 0.5f);
  notice->ShowMiss();
  EXPECT_FLOAT_EQ(ScaleOf(*notice), 0.001f);
  // The miss comes 0.3 s into the first pop, so the two checks below fall 0.45 s and 1.05 s after
  // the restart.
  Seconds(0.45f);
  EXPECT_TRUE(notice->displayTf->ActiveSelf()) << "the first pop's hide no longer runs";
  Seconds(0.6f);
  EXPECT_FALSE(notice->displayTf->ActiveSelf());
}

TEST_F(NoticesTest, ADestroyedNoticeStopsListening) {
  CheckpointNotification* notice = Notice();
  engine::World::Get().Destroy(&notice->gameObject());
  // Lets the destruction take effect before the raise. There is no value left to compare, so
  // getting through the raise is the whole check.
  Frames(1);
  Checkpoint::PassedEvent.Raise(0, true);
  Frames(1);
  SUCCEED();
}

TEST_F(NoticesTest, TheCheckpointCounterFollowsThePerfectPasses) {
  engine::GameObject* object = engine::GameObject::Create("Counter");
  auto* counter = object->AddComponent<CheckpointDisplay>();
  counter->display = object->AddComponent<engine::TextMesh>();
  counter->Init(12);
  EXPECT_EQ(counter->display->text, "0/12");
  counter->Init(12);  // a second set-up must not count twice
  for (int passes : {1, 2, 5, 12}) {
    // The event carries the total so far, not an increment: 1, 2, 5 and 12 end at 12/12, where
    // adding them up would give 20/12.
    CheckpointSet::CheckpointsChangedEvent.Raise(passes);
    EXPECT_EQ(counter->display->text, std::to_string(passes) + "/12");
  }
  counter->Toggle(false);
  EXPECT_FALSE(object->ActiveSelf());
  // The counter is inactive when it is destroyed, so letting go of the event must not depend on
  // the object being switched on.
  engine::World::Get().Destroy(object);
  Frames(1);
  CheckpointSet::CheckpointsChangedEvent.Raise(3);
}

TEST_F(NoticesTest, AnEliminationStepCountsDownToZeroAndStaysThere) {
  auto* countdown = Countdown<EliminationCountdownDisplay>("Elimination");
  EXPECT_FALSE(countdown->gameObject().ActiveSelf()) << "hidden until a step starts";
  countdown->Init();
  // The repeated Init must change nothing: one raise still lowers the number by one per second.
  countdown->Init();
  EliminationControl::EliminationStepStarted.Raise(30);
  EXPECT_TRUE(countdown->gameObject().ActiveSelf());
  EXPECT_EQ(countdown->display->text, "30");
  // The extra 0.01 s carries the clock past the tick, so rounding in the frame steps cannot leave
  // it just short.
  Seconds(1.01f);
  EXPECT_EQ(countdown->display->text, "29");
  // 30.01 s have now passed, enough for thirty ticks from 30 to 0. Five more seconds must not take
  // it to -5.
  Seconds(29.0f);
  EXPECT_EQ(countdown->display->text, "0");
  Seconds(5.0f);
  EXPECT_EQ(countdown->display->text, "0");
  EXPECT_TRUE(countdown->gameObject().ActiveSelf()) << "does not hide by itself";
}

TEST_F(NoticesTest, ANewStepRestartsTheCountdownWithoutADoubleTick) {
  auto* countdown = Countdown<EliminationCountdownDisplay>("Elimination");
  countdown->Init();
  EliminationControl::EliminationStepStarted.Raise(30);
  // Ten ticks give 30 - 10 = 20 and leave the old schedule half a second from its next one.
  Seconds(10.5f);
  EXPECT_EQ(countdown->display->text, "20");
  EliminationControl::EliminationStepStarted.Raise(30);
  EXPECT_EQ(countdown->display->text, "30");
  // The old schedule would tick 0.5 s after the restart and the new one ticks at 1 s, so 0.75 s
  // separates them.
  Seconds(0.75f);
  EXPECT_EQ(countdown->display->text, "30") << "the old schedule's tick is gone";
  Seconds(0.3f);
  EXPECT_EQ(countdown->display->text, "29");
  Seconds(1.0f);
  EXPECT_EQ(countdown->display->text, "28");
}

TEST_F(NoticesTest, TheCheckpointRunsCountdownStandsStillWhilePaused) {
  auto* countdown = Countdown<CheckpointCountdownDisplay>("CheckpointCountdown");
  // Creating the component is enough to set the instance.
  ASSERT_EQ(CheckpointCountdownDisplay::instance.Get(), countdown);
  CheckpointCountdownDisplay::instance->CountdownFrom(5);
  EXPECT_EQ(countdown->display->text, "5");
  Seconds(2.01f);
  EXPECT_EQ(countdown->display->text, "3");
  // Two ticks have passed, the three seconds at scale zero add none, and the ten seconds
  // afterwards use up the remaining three.
  engine::Time::SetTimeScale(0.0f);
  Seconds(3.0f);
  EXPECT_EQ(countdown->display->text, "3");
  engine::Time::SetTimeScale(1.0f);
  Seconds(10.0f);
  EXPECT_EQ(countdown->display->text, "0");

  engine::World::Get().Destroy(&countdown->gameObject());
  Frames(1);
  EXPECT_FALSE(CheckpointCountdownDisplay::instance);
}

class TutorialTest : public HudTest {
 protected:
  TutorialWindow* Open() {
    engine::GameObject* parent = engine::GameObject::Create("Overlay");
    // The callback captures the fixture, so it is valid only while the test runs.
    TutorialWindow* window = TutorialWindow::Create(&parent->transform(), [this] { ++finishedCalls; });
    return window;
  }
  int finishedCalls = 0;
};

TEST_F(TutorialTest, TheTemplateSlidesInAndWaitsForATap) {
  TutorialWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->group && window->underlay && window->steeringPic);
  Frames(1);
  EXPECT_FALSE(window->isShowing);
  EXPECT_GT(window->group->transform().LocalPosition().x, 0.0f) << "slides in from the right";
  Seconds(0.6f);
  EXPECT_TRUE(window->isShowing);
  EXPECT_NEAR(window->group->transform().LocalPosition().x, 0.0f, 1e-4f);
  EXPECT_TRUE(log.Contains("Showfinished"));
}

TEST_F(TutorialTest, EarlyTapsAreIgnoredAndTheHideRunsOnce) {
  TutorialWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // Unlike the raw pointer, the Ref can still be tested once the object is destroyed, when it
  // reads false.
  engine::Ref<engine::GameObject> object(&window->gameObject());
  Frames(1);
  window->ButtonPressed();
  EXPECT_TRUE(log.Contains("Button pressed: False"));
  Seconds(0.6f);
  EXPECT_TRUE(object) << "a tap during the slide-in does nothing";
  EXPECT_EQ(finishedCalls, 0);

  window->ButtonPressed();
  EXPECT_TRUE(log.Contains("Button pressed: True"));
  // The extra taps land in the middle of the slide-out. They must neither delay the destruction,
  // checked 0.6 s after the accepted tap, nor finish the window a second time.
  Seconds(0.2f);
  window->ButtonPressed();
  window->ButtonPressed();
  EXPECT_TRUE(object) << "still sliding out";
  Seconds(0.4f);
  EXPECT_FALSE(object) << "destroyed after the slide-out";
  EXPECT_EQ(finishedCalls, 1) << "the race sequence starts once";
  Seconds(1.0f);
  EXPECT_EQ(finishedCalls, 1);
}

TEST_F(TutorialTest, ItRunsWhileTheGameIsPaused) {
  // The scale stays zero through both slides, so neither the animation nor the callback may depend
  // on scaled time.
  engine::Time::SetTimeScale(0.0f);
  TutorialWindow* window = Open();
  ASSERT_NE(window, nullptr);
  engine::Ref<engine::GameObject> object(&window->gameObject());
  Seconds(0.6f);
  EXPECT_TRUE(window->isShowing);
  window->ButtonPressed();
  Seconds(0.6f);
  EXPECT_FALSE(object);
  EXPECT_EQ(finishedCalls, 1);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace hud_test
