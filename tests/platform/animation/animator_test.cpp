// Keyframe clips and the animator: sampling, events called by name, speed, triggers and
// swapping the controller.
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "animation_test_support.h"
#include "platform/animation/animation_clip.h"
#include "platform/base/app_paths.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

// The pre-race camera's behaviour: counts the animation events it is sent.
class Cinematic : public Behaviour {
 public:
  int finished = 0;
  int halfway = 0;
  void PreRaceCinematicFinished() { ++finished; }
  void Halfway() { ++halfway; }
  void Vanish() { Destroy(&gameObject()); }
};

// Destroys its object from an animation event; counts the events that reach it afterwards.
class Vanisher : public Behaviour {
 public:
  // Static, because the component is gone by the time the test reads it. It keeps its value
  // between uses, so a test has to reset it first.
  static inline int late = 0;
  void Vanish() { Destroy(&gameObject()); }
  void Late() { ++late; }
};

// Over two seconds x runs from 0 to 20 (10 per second) and the field of view from 60 to 30 (15
// less per second), while the angles jump at 1 s. An empty path means the animator's own object,
// and Lens its child of that name. The events are deliberately out of time order, which the
// sampling test depends on.
const char* kFlight = R"({
  "curves": [
    {"path": "", "property": "localPosition", "interpolation": "linear",
     "keys": [{"time": 0, "value": [0, 10, 0]}, {"time": 2, "value": [20, 10, 0]}]},
    {"path": "Lens", "property": "fieldOfView", "interpolation": "linear",
     "keys": [{"time": 0, "value": 60}, {"time": 2, "value": 30}]},
    {"path": "Lens", "property": "localEulerAngles", "interpolation": "constant",
     "keys": [{"time": 0, "value": [10, 0, 0]}, {"time": 1, "value": [20, 0, 0]}]}
  ],
  "events": [{"time": 2, "function": "PreRaceCinematicFinished"}, {"time": 1, "function": "Halfway"}]})";

class AnimatorTest : public animation_test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // Clip events find their methods through these registered names, not through the C++ ones. A
    // method left out here could not be called from a clip.
    Reflect<Cinematic>("Cinematic")
        .Base<Behaviour>()
        .Method("PreRaceCinematicFinished", &Cinematic::PreRaceCinematicFinished)
        .Method("Halfway", &Cinematic::Halfway)
        .Method("Vanish", &Cinematic::Vanish);
    Reflect<Vanisher>("Vanisher")
        .Base<Behaviour>()
        .Method("Vanish", &Vanisher::Vanish)
        .Method("Late", &Vanisher::Late);
    rig_ = GameObject::Create("Rig");
    cinematic_ = rig_->AddComponent<Cinematic>();
    GameObject* lens = GameObject::Create("Lens");
    // The child's name and place under the rig have to match the path Lens in the clip, or two of
    // its three curves would find no target.
    lens->transform().SetParent(&rig_->transform());
    camera_ = lens->AddComponent<Camera>();
  }
  std::shared_ptr<AnimationClip> Clip(const char* json, bool loop = false) {
    auto clip = AnimationClip::FromJson(Json::parse(json), "Animations/Test");
    // FromJson returns null for data that is not a clip, and the null is passed on so that the
    // test can check it.
    if (clip) clip->loop = loop;
    return clip;
  }
  Animator* MakeAnimator(std::shared_ptr<AnimationClip> clip, float speed = 1.0f) {
    auto animator = std::make_shared<Animator>();
    animator->controller = AnimatorController::ForClip(std::move(clip));
    animator->speed = speed;
    // The controller and speed are set before the animator is attached, so it starts with both in
    // place. The rig keeps it alive, which is why a plain pointer can be returned.
    rig_->AttachComponent(animator, true);
    return animator.get();
  }
  GameObject* rig_ = nullptr;
  Cinematic* cinematic_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(AnimatorTest, ClipSamplingFollowsEachCurvesInterpolation) {
  auto clip = Clip(kFlight);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 2.0f);
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].function, "Halfway") << "events are kept in time order";
  const AnimationCurve& position = clip->curves[0];
  // Times outside the keys are clamped: -1 gives the first value and 9 the last. In between, 0.5 s
  // is a quarter of the way from 0 to 20, hence 5.
  EXPECT_EQ(position.Sample(-1), Vector3(0, 10, 0));
  EXPECT_EQ(position.Sample(0.5f), Vector3(5, 10, 0));
  EXPECT_EQ(position.Sample(9), Vector3(20, 10, 0));
  // A constant curve holds each value until the next key is reached, so 0.99 s still gives 10 and
  // exactly 1 s gives 20.
  EXPECT_EQ(clip->curves[2].Sample(0.99f), Vector3(10, 0, 0));
  EXPECT_EQ(clip->curves[2].Sample(1.0f), Vector3(20, 0, 0));

  // A smooth curve passes through its keys and eases between evenly spaced ones.
  AnimationCurve smooth;
  smooth.times = {0, 1, 2};
  smooth.values = {Vector3(0.0f), Vector3(1.0f), Vector3(4.0f)};
  EXPECT_EQ(smooth.Sample(1.0f), Vector3(1.0f));
  // A straight line between the first two keys would give exactly 0.5 here.
  const float mid = smooth.Sample(0.5f).x;
  EXPECT_GT(mid, 0.0f);
  EXPECT_LT(mid, 0.5f) << "slower before the steeper second part";
}

TEST_F(AnimatorTest, BadCurvesAndEventsAreSkippedWithWarnings) {
  testing_support::LogCapture log;
  // The first curve has its keys in the wrong order and the second names an unknown property. One
  // event has text for its time and the other has no function. Only the third curve survives, and
  // its last key sets the length to 3.
  auto clip = Clip(R"({"curves": [
      {"property": "localPosition", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 0, "value": [1, 1, 1]}]},
      {"property": "colour", "keys": [{"time": 0, "value": [0, 0, 0]}]},
      {"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 3, "value": [2, 2, 2]}]}],
     "events": [{"time": "soon", "function": "Go"}, {"time": 1}]})");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->curves.size(), 1u);
  EXPECT_TRUE(clip->events.empty());
  EXPECT_FLOAT_EQ(clip->length, 3.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "curve 0: a key is malformed or out of time order"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "curve 1: unknown \"property\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "an event is malformed"));
  // JSON that is not an object gives no clip at all, whereas an object with bad entries still
  // gives a clip without them.
  EXPECT_EQ(AnimationClip::FromJson(Json::parse("[1]"), "Animations/List"), nullptr);
}

TEST_F(AnimatorTest, PlaysTheClipOnTheTreeAndCallsEventsByNameOnce) {
  MakeAnimator(Clip(kFlight));
  // At 0.5 s x is 0.5 * 10 = 5 and the field of view 60 - 0.5 * 15 = 52.5.
  Seconds(0.5f);
  EXPECT_NEAR(rig_->transform().LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera_->fieldOfView, 52.5f, 1e-3f);
  EXPECT_EQ(cinematic_->halfway, 0);
  // This brings the clip to 1.1 s, just past the event and the angle step at 1 s. The next second
  // takes it past the end, where the last pose is held.
  Seconds(0.6f);
  EXPECT_EQ(cinematic_->halfway, 1);
  EXPECT_EQ(camera_->transform().LocalEulerAngles(), Vector3(20, 0, 0));
  Seconds(1.0f);
  EXPECT_EQ(cinematic_->finished, 1);
  EXPECT_EQ(rig_->transform().LocalPosition(), Vector3(20, 10, 0));
  Seconds(2.0f);
  EXPECT_EQ(cinematic_->finished, 1) << "a clip that does not loop ends once";
  EXPECT_EQ(cinematic_->halfway, 1);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheFirstPoseUntilTheAnimationIsReleased) {
  Animator* animator = MakeAnimator(Clip(kFlight), 0.0f);
  // Without the zero speed this would have passed the event at 1 s.
  Seconds(1.5f);
  EXPECT_EQ(rig_->transform().LocalPosition(), Vector3(0, 10, 0));
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 60.0f);
  EXPECT_EQ(cinematic_->halfway, 0);
  animator->speed = 2.0f;
  // At double speed 0.55 s moves the clip to 1.1 s, past the first event only. Another 0.5 s takes
  // it beyond its 2 s end.
  Seconds(0.55f);
  EXPECT_EQ(cinematic_->halfway, 1);
  EXPECT_EQ(cinematic_->finished, 0);
  Seconds(0.5f);
  EXPECT_EQ(cinematic_->finished, 1);
  EXPECT_TRUE(animator->IsFinished());
}

TEST_F(AnimatorTest, LoopingClipsCallTheirEventsEveryLap) {
  MakeAnimator(Clip(kFlight, true));
  // In 5.1 s the two-second clip passes its middle at 1, 3 and 5 s and its end at 2 and 4 s, so
  // the counts are 3 and 2.
  Seconds(5.1f);
  EXPECT_EQ(cinematic_->halfway, 3);
  EXPECT_EQ(cinematic_->finished, 2);
  EXPECT_NEAR(rig_->transform().LocalPosition().x, 11.0f, 0.05f) << "1.1 s into the third lap";
}

TEST_F(AnimatorTest, TriggersRestartAStateAndAControllerCanBeSwapped) {
  auto controller = std::make_shared<AnimatorController>();
  controller->entry = "Fly";
  controller->states["Fly"] = {Clip(kFlight), 1.0f};
  // A single key at time 0 makes this a fixed pose, so one frame is enough to see it applied.
  controller->states["Hold"] = {Clip(R"({"curves": [{"property": "localPosition",
      "keys": [{"time": 0, "value": [-5, 0, 0]}]}]})"),
                                1.0f};
  controller->triggers["Reset"] = "Fly";
  controller->triggers["Stay"] = "Hold";
  // Starts with no clip, so everything that plays below comes from the controller set afterwards.
  Animator* animator = MakeAnimator(nullptr);
  animator->SetController(controller);
  Seconds(1.5f);
  EXPECT_EQ(cinematic_->halfway, 1);
  animator->SetTrigger("Reset");
  EXPECT_EQ(animator->CurrentState(), "Fly");
  // Counted from the restart, 1.1 s passes the middle event a second time. Had the trigger left
  // the state running, the clip would be past its end and the count still 1.
  Seconds(1.1f);
  EXPECT_EQ(cinematic_->halfway, 2) << "the state ran again from its start";
  animator->SetTrigger("Stay");
  Frames(1);
  EXPECT_EQ(rig_->transform().LocalPosition(), Vector3(-5, 0, 0));

  testing_support::LogCapture log;
  // An unknown trigger only warns and an unknown state makes Play return false. Neither one
  // throws.
  animator->SetTrigger("Jump");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rig has no trigger \"Jump\""));
  EXPECT_FALSE(animator->Play("Land"));

  // The alternative animation for small grids replaces the authored one.
  animator->SetClip(Clip(R"({"curves": [{"property": "localPosition",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 8]}]}]})"));
  Seconds(1.0f);
  EXPECT_NEAR(rig_->transform().LocalPosition().z, 8.0f, 1e-3f);
}

TEST_F(AnimatorTest, DisablingStopsItAndEnablingStartsTheEntryStateAgain) {
  Animator* animator = MakeAnimator(Clip(kFlight));
  Seconds(1.5f);
  animator->SetEnabled(false);
  // Were it still running, the clip would reach 2.5 s here and call its end event.
  Seconds(1.0f);
  EXPECT_EQ(cinematic_->finished, 0);
  animator->SetEnabled(true);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
  // Enabling starts again from 0, so the clip needs its full 2 s once more. Continuing from 1.5 s
  // would have ended it much sooner.
  Seconds(2.1f);
  EXPECT_EQ(cinematic_->finished, 1);
}

TEST_F(AnimatorTest, EventThatDestroysTheObjectEndsPlayback) {
  // There are no curves, so the length is written out. Late is due once at the same time as
  // Vanish, after it in the list, and once 0.1 s later. Neither call may happen once Vanish has
  // destroyed the object.
  auto clip =
      Clip(R"({"length": 2, "events": [{"time": 0.5, "function": "Vanish"}, {"time": 0.5, "function": "Late"},
      {"time": 0.6, "function": "Late"}]})");
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Vanisher>();
  // The reference turns false once its object is destroyed, where a plain pointer could not be
  // tested.
  Ref<GameObject> watch(doomed);
  auto animator = std::make_shared<Animator>();
  animator->controller = AnimatorController::ForClip(clip);
  doomed->AttachComponent(animator, true);
  Vanisher::late = 0;
  Seconds(1.0f);
  EXPECT_FALSE(watch);
  EXPECT_EQ(Vanisher::late, 0);

  testing_support::LogCapture log;
  // No component on the object has this method, so the event is reported as an error that names
  // both the object and the function.
  auto unknown = Clip(R"({"length": 1, "events": [{"time": 0.1, "function": "Nobody"}]})");
  GameObject* other = GameObject::Create("Other");
  auto stray = std::make_shared<Animator>();
  stray->controller = AnimatorController::ForClip(unknown);
  other->AttachComponent(stray, true);
  Seconds(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No component of object Other has a method named \"Nobody\""));
}

TEST_F(AnimatorTest, ControllersLoadFromJsonWithTheirClips) {
  namespace fs = std::filesystem;
  // The process id keeps test runs on the same machine from sharing a folder.
  const fs::path root = fs::path(::testing::TempDir()) / ("velmo_anim_" + std::to_string(::getpid()));
  fs::create_directories(root / "Animations");
  // The temporary stream is destroyed at the end of the statement, which writes the file out and
  // closes it before anything loads it.
  std::ofstream(root / "Animations/Flight.json") << kFlight;
  std::ofstream(root / "Animations/Camera.json")
      << R"({"entry": "Fly", "states": {"Fly": {"clip": "Animations/Flight", "speed": 2},
            "Broken": {"clip": "Animations/Missing"}}, "triggers": {"Reset": "Fly", "Bad": "Nowhere"}})";
  AppPaths::SetAssetRoot(root.string());
  // The cache is cleared after each change of the asset root, so that neither root is served what
  // was loaded from the other.
  Resources::ClearCache();
  testing_support::LogCapture log;
  auto controller = Resources::Load<AnimatorController>("Animations/Camera");
  // The real asset root is restored before the checks. A failing ASSERT leaves the test at once
  // and would otherwise keep later tests pointed at the temporary folder.
  AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  Resources::ClearCache();
  fs::remove_all(root);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->entry, "Fly");
  ASSERT_NE(controller->Find("Fly"), nullptr);
  EXPECT_FLOAT_EQ(controller->Find("Fly")->speed, 2.0f);
  // A state without its clip and a trigger without its state are left out with a warning, while
  // the rest of the controller still loads.
  EXPECT_EQ(controller->Find("Broken"), nullptr);
  EXPECT_EQ(controller->triggers.count("Reset"), 1u);
  EXPECT_EQ(controller->triggers.count("Bad"), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip \"Animations/Missing\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "trigger \"Bad\" names no state"));
}

}  // namespace
